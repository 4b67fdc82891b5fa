; The 6502 code an expanded image adds to the game (mapper 4, PRG RAM at $6000-$7FFF).
;
; The binary starts with a directory, so that the editor can place the three pieces where a
; game layout has room and fill in the addresses that depend on the game:
;   .byte piece count, patch count
;   per piece: .word offset, size      (stub, start-up, room-list copy)
;   per patch: .byte kind, .word offset of a 16-bit operand in the binary
; Linked at $0000, so labels are offsets. No piece refers to an absolute address inside the
; binary: every such operand is a patch.

PPUCTRL     = $2000
BANK_SELECT = $8000
BANK_DATA   = $8001
MIRRORING   = $A000
PRG_RAM     = $A001
IRQ_OFF     = $E000

TERRAIN     = $E7         ; the game's terrain list pointer
ENEMIES     = $E9         ; the game's enemy list pointer
TERRAIN_RAM = $6100       ; header and up to 256 bytes of terrain records
ENEMY_RAM   = $6000

PATCH_START_UP     = 0    ; the start-up piece's address
PATCH_RESET        = 1    ; the game's own reset address
PATCH_TERRAIN_BANK = 2    ; the terrain bank table
PATCH_ENEMY_BANK   = 3    ; the enemy bank table
PATCH_AREA_TYPE    = 4    ; RAM: the area type (0-3)
PATCH_ENEMY_OFFSET = 5    ; ROM: the enemy pointer table's offset per area type
PATCH_AREA_INDEX   = 6    ; RAM: the room's index within its type

.macro patch kind, label
        .byte kind
        .word label+1
.endmacro

.segment "CODE"
directory:
        .byte 3, 7
        .word stub, stub_end - stub
        .word start_up, start_up_end - start_up
        .word copy_lists, copy_lists_end - copy_lists
        patch PATCH_START_UP, jump_start_up
        patch PATCH_RESET, jump_reset
        patch PATCH_TERRAIN_BANK, read_terrain_bank
        patch PATCH_ENEMY_BANK, read_enemy_bank
        patch PATCH_AREA_TYPE, read_area_type
        patch PATCH_ENEMY_OFFSET, read_enemy_offset
        patch PATCH_AREA_INDEX, read_area_index

; In the fixed bank, where the reset vector points: 16 bytes.
stub:
        lda #0
        sta PPUCTRL             ; no NMI until the game asks for it
        ldx #6
        stx BANK_SELECT
        sta BANK_DATA           ; R6 = 0: bank 0 at $8000, where the start-up piece is
jump_start_up:
        jmp $FFFF
stub_end:
.assert stub_end - stub = 16, error, "the stub must fit the 16 bytes it replaces"

; In bank 0: the board as the game expects it, then the game's own reset.
start_up:
        lda #7                  ; R7 = 1: bank 1 at $A000
        sta BANK_SELECT
        lda #1
        sta BANK_DATA
        ldx #5                  ; R5 ... R0 = 7, 6, 5, 4, 2, 0: CHR as without a mapper
@chr:
        stx BANK_SELECT
        cpx #2
        bcc @twoKib
        txa                     ; R2-R5: 1 KiB banks 4-7
        adc #1                  ; carry set: + 2
        bne @set
@twoKib:
        txa                     ; R0, R1: 2 KiB banks 0 and 2
        asl a
@set:
        sta BANK_DATA
        dex
        bpl @chr
        lda #0
        sta MIRRORING           ; vertical
        sta IRQ_OFF
        lda #$80
        sta PRG_RAM             ; PRG RAM on, writable
jump_reset:
        jmp $FFFF
start_up_end:

; In bank 0, called in place of the game's first read of the terrain header (LDY #0;
; LDA (TERRAIN),Y) with Y = the room's index in the terrain pointer table. Copies the room's
; terrain list (258 bytes) to TERRAIN_RAM and its enemy list (256 bytes) to ENEMY_RAM, each from
; the bank the bank tables give, maps bank 1 back, points the game's pointers at the copies and
; returns with the header's first byte in A and Y = 0, as the replaced instructions would; X and
; the flags other than N and Z are kept for the game.
; It runs in the NMI handler with NMIs off, so no interrupt ever sees a data bank.
copy_lists:
        php
        txa
        pha
read_terrain_bank:
        lda $FFFF,y
        ldx #7
        stx BANK_SELECT
        sta BANK_DATA
        ldy #0
@terrain:
        lda (TERRAIN),y
        sta TERRAIN_RAM,y
        iny
        bne @terrain
        inc TERRAIN+1           ; the last two bytes lie 256 bytes further on
        lda (TERRAIN),y
        sta TERRAIN_RAM+$100
        iny
        lda (TERRAIN),y
        sta TERRAIN_RAM+$101
read_area_type:
        ldy $FFFF               ; the enemy table index, worked out as the game does
read_enemy_offset:
        lda $FFFF,y
        clc
read_area_index:
        adc $FFFF
        tay
read_enemy_bank:
        lda $FFFF,y
        stx BANK_SELECT
        sta BANK_DATA
        ldy #0
@enemies:
        lda (ENEMIES),y
        sta ENEMY_RAM,y
        iny
        bne @enemies
        lda #1
        sta BANK_DATA
        sty TERRAIN             ; Y = 0
        sty ENEMIES
        lda #>TERRAIN_RAM
        sta TERRAIN+1
        lda #>ENEMY_RAM
        sta ENEMIES+1
        pla
        tax
        plp
        lda (TERRAIN),y
        rts
copy_lists_end:
