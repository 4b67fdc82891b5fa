#pragma once
// The command-line tool's own texts: its help, its usage lines and its refusals (the editor's
// messages and names come from the other layers). The arguments' names (ROM, ROOM,
// -o FILE.png, ...) are the same in both languages, as typed.

#include "rom/Translate.h"

namespace bw::clitexts {

// The usage line of the tool and of one command (printf: the command's name and arguments).
inline constexpr const char* USAGE_TOOL = QT_TRANSLATE_NOOP("bw", "使い方: brickwright-cli COMMAND ARGUMENTS...");  // en: "usage: brickwright-cli COMMAND ARGUMENTS..."
inline constexpr const char* USAGE_COMMAND = QT_TRANSLATE_NOOP("bw", "使い方: brickwright-cli %s %s");  // en: "usage: brickwright-cli %s %s"
inline constexpr const char* HELP_COMMANDS = QT_TRANSLATE_NOOP("bw", "ｺﾏﾝﾄﾞ:");  // en: "commands:"

// What each command does, in the help's summary column.
inline constexpr const char* SUMMARY_INFO = QT_TRANSLATE_NOOP("bw", "ﾍｯﾀﾞｰの情報、ﾄﾚｰﾅｰとﾜｰﾙﾄﾞ数");  // en: "header facts, trainer and the number of worlds"
inline constexpr const char* SUMMARY_ROOMS = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ選択と同じﾙｰﾑの一覧と、各ﾙｰﾑのﾃﾞｰﾀ");  // en: "the room list as the room selection shows it, and every room's data"
inline constexpr const char* SUMMARY_STRINGS = QT_TRANSLATE_NOOP("bw", "ｹﾞｰﾑの20個の文字列（文字列ﾀﾞｲｱﾛｸﾞと同じ表記）");  // en: "the game's twenty text strings, decoded as the string dialog shows them"
inline constexpr const char* SUMMARY_LOOPS = QT_TRANSLATE_NOOP("bw", "城のﾙｰﾌﾟのﾃｰﾌﾞﾙ（ﾙｰﾌﾟﾀﾞｲｱﾛｸﾞと同じ16進の表記）");  // en: "the castle loop tables in the loop dialog's hexadecimal form"
inline constexpr const char* SUMMARY_OBJECTS = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑの地形（または敵）ｵﾌﾞｼﾞｪｸﾄ（ｵﾌﾞｼﾞｪｸﾄﾘｽﾄと同じ表記）");  // en: "a room's terrain (or enemy) objects as the object list shows them"
inline constexpr const char* SUMMARY_RENDER = QT_TRANSLATE_NOOP("bw", "1ﾍﾟｰｼﾞ分の256 x 224の画像（ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰと同じ表示）");  // en: "the 256 x 224 picture of one page, as the object view shows it"
inline constexpr const char* SUMMARY_MAP = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑの全ﾍﾟｰｼﾞを横に並べた画像（--marks で13-15行の帯を加える）");  // en: "every page of the room side by side (--marks adds the rows 13-15 band)"
inline constexpr const char* SUMMARY_FREE = QT_TRANSLATE_NOOP("bw", "ｽﾃｰｼﾞﾃﾞｰﾀの空きﾊﾞｲﾄと、各ﾙｰﾑのﾘｽﾄの大きさ");  // en: "the free bytes of the level data and every room's list sizes"
inline constexpr const char* SUMMARY_EDIT = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄの削除・挿入・貼り付けとﾍﾟｰｼﾞの挿入・削除を順に行い、すべて成功したときだけOUT.nesを書く（--delete、--insert、--paste の後の --enemies は敵のﾘｽﾄが対象）");  // en: "deletes, inserts and pastes objects and inserts or removes pages, in order; writes OUT.nes only when all succeed (--enemies after --delete, --insert or --paste works on the enemy list)"
inline constexpr const char* SUMMARY_PLAY = QT_TRANSLATE_NOOP("bw", "ｴﾃﾞｨﾀと同じ始め方でｳｨﾝﾄﾞｳなしにﾃｽﾄﾌﾟﾚｲし、最後の画面（とRAM、音）を書く");  // en: "a test play without a window, as the editor starts it; writes the last frame (and the RAM, the sound)"
inline constexpr const char* SUMMARY_PATCH_CREATE = QT_TRANSLATE_NOOP("bw", "ORIGINALからのEDITEDの違いをBPSまたはIPSのﾊﾟｯﾁとして書く");  // en: "writes the differences of EDITED from ORIGINAL as a BPS or IPS patch"
inline constexpr const char* SUMMARY_PATCH_APPLY = QT_TRANSLATE_NOOP("bw", "ORIGINALにﾊﾟｯﾁを当てたものを書く");  // en: "writes ORIGINAL with the patch applied"
inline constexpr const char* SUMMARY_EXPAND = QT_TRANSLATE_NOOP("bw", "ｽﾃｰｼﾞ用の余地があるﾏｯﾊﾟｰ4のｶｰﾄﾘｯｼﾞ（PRG 64KiB、または128）にしたｲﾒｰｼﾞ");  // en: "the image as a mapper-4 cartridge (64 KiB PRG, or 128) with room for levels"

// After the list of commands: what the arguments mean, and the language option.
inline constexpr const char* HELP_ARGUMENTS = QT_TRANSLATE_NOOP("bw", "ROMはｹﾞｰﾑのiNESｲﾒｰｼﾞ、ROOMは16進のﾙｰﾑ番号（例: 25）、PAGEは0-255。\nWHEREはﾙｰﾑ一覧の名前のｽﾃｰｼﾞ（例: 5-3）かﾙｰﾑ番号。入力のFILEは1ﾌﾚｰﾑ1行で、押しているﾎﾞﾀﾝを書く\n（A B Select Start Up Down Left Right、または U D L R。何も押さないﾌﾚｰﾑは -）。");  // en: "ROM is an iNES image of the game; ROOM is a hexadecimal room id (e.g. 25); PAGE is 0-255.\nWHERE is a level as the room list names it (e.g. 5-3) or a room id. An input FILE has a line\nper frame with the buttons held (A B Select Start Up Down Left Right, or U D L R; - for none)."
inline constexpr const char* HELP_LANGUAGE = QT_TRANSLATE_NOOP("bw", "--lang ja|en（どこに置いてもよい）で名前とﾒｯｾｰｼﾞの言語を選ぶ（既定: ｴﾃﾞｨﾀでの選択、なければｼｽﾃﾑのﾛｹｰﾙ）。");  // en: "--lang ja|en anywhere chooses the language of names and messages (default: the editor's choice,\nelse the system's locale)."

// The driver's refusals of a command line (printf: the command or the option as typed).
inline constexpr const char* UNKNOWN_COMMAND = QT_TRANSLATE_NOOP("bw", "「%s」というｺﾏﾝﾄﾞはありません（--help を参照）。");  // en: "unknown command \"%s\" (see --help)"
inline constexpr const char* OPTION_NEEDS_VALUE = QT_TRANSLATE_NOOP("bw", "%s には値が必要です。");  // en: "%s needs a value"
inline constexpr const char* OPTION_NEEDS_FILE = QT_TRANSLATE_NOOP("bw", "%s にはﾌｧｲﾙ名が必要です。");  // en: "%s needs a file name"
inline constexpr const char* BAD_LANGUAGE = QT_TRANSLATE_NOOP("bw", "--lang には ja か en を指定してください。");  // en: "--lang takes ja or en"

// Why a command refused its arguments or could not finish (after "brickwright-cli: WHAT: ").
inline constexpr const char* NOT_HEX_BYTES = QT_TRANSLATE_NOOP("bw", "16進のﾊﾞｲﾄ列ではありません（例: \"39 03\"）。");  // en: "not hexadecimal bytes (e.g. \"39 03\")"
inline constexpr const char* CANNOT_WRITE_FILE = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙを書き込めません。");  // en: "cannot write the file"
inline constexpr const char* NEEDS_OUTPUT_IMAGE = QT_TRANSLATE_NOOP("bw", "-o OUT.nes が必要です。");  // en: "needs -o OUT.nes"
inline constexpr const char* NEEDS_OUTPUT_FILE = QT_TRANSLATE_NOOP("bw", "-o で書き込むﾌｧｲﾙを指定してください。");  // en: "-o names the file to write"
inline constexpr const char* PATCH_ACTIONS = QT_TRANSLATE_NOOP("bw", "動作は create か apply です。");  // en: "the action is create or apply"
inline constexpr const char* NOT_A_LEVEL = QT_TRANSLATE_NOOP("bw", "ｽﾃｰｼﾞ（ﾜｰﾙﾄﾞ-ｴﾘｱ、例: 5-3）でもﾙｰﾑ番号でもありません。");  // en: "not a level (world-area, e.g. 5-3) nor a room id"
inline constexpr const char* NO_SUCH_LEVEL = QT_TRANSLATE_NOOP("bw", "このｲﾒｰｼﾞのﾙｰﾑ一覧にそのｽﾃｰｼﾞはありません（rooms ｺﾏﾝﾄﾞを参照）。");  // en: "the room list of this image has no such level (see the rooms command)"
inline constexpr const char* NOT_A_PLAYER_STATE = QT_TRANSLATE_NOOP("bw", "ﾌﾟﾚｲﾔｰの状態（small、big、fire）ではありません。");  // en: "not a player state (small, big or fire)"
inline constexpr const char* CANNOT_READ_INPUT = QT_TRANSLATE_NOOP("bw", "入力ﾌｧｲﾙを読み込めません。");  // en: "cannot read the input file"
inline constexpr const char* HALFWAY_ONLY_AREA_ROOM = QT_TRANSLATE_NOOP("bw", "中間地点のﾍﾟｰｼﾞがあるのはｴﾘｱ自身のﾙｰﾑだけです。");  // en: "only an area's own room has a halfway page"
inline constexpr const char* CANNOT_WRITE_WAV = QT_TRANSLATE_NOOP("bw", "WAVﾌｧｲﾙを書き込めません。");  // en: "cannot write the WAV file"
inline constexpr const char* CANNOT_WRITE_RAM = QT_TRANSLATE_NOOP("bw", "RAMﾌｧｲﾙを書き込めません。");  // en: "cannot write the RAM file"
inline constexpr const char* NOT_A_PAGE = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ番号（0-255）ではありません。");  // en: "not a page number (0-255)"
inline constexpr const char* PLAY_NOT_STARTED = QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲを開始できませんでした。");  // en: "the test play could not be started"
inline constexpr const char* CANNOT_WRITE_PNG = QT_TRANSLATE_NOOP("bw", "PNGﾌｧｲﾙを書き込めません（元のままです）。");  // en: "cannot write the PNG file (left unchanged)"
inline constexpr const char* NOT_A_ROOM = QT_TRANSLATE_NOOP("bw", "このｲﾒｰｼﾞのﾙｰﾑではありません（16進のﾙｰﾑ番号、例: 25）。");  // en: "not a room of this image (a hexadecimal room id, e.g. 25)"

}  // namespace bw::clitexts
