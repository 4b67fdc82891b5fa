; A stand-in for the game as the expansion sees it: it finds a room's lists through the game's
; pointer tables (as the game does, with the area type and index in RAM), reads the terrain
; header at $9C58 with LDY #0; LDA ($E7),Y, and reads the lists only through $E7/$E8 and $E9/$EA.
; It also reads the 16-byte table below the vectors with one instruction at $F100.
;
; Frame 3 loads the room of area-list entry 0, frame 6 the room of entry 1; after a load the
; room's terrain (header, then records up to $FD, at most 256 bytes) is copied to RAM $0400 and
; its enemies (up to $FF) to $0600, and both are written to the name table at $2080 and $2200. Every frame adds up the table
; into $0310 and counts frames in $0311. NMIs are off while the handler runs, as in the game.

.include "nesregisters.inc"

AREA_TYPE    = $0301    ; the fixture's own RAM for what the game keeps at $074E / $074F
AREA_INDEX   = $0302
ROOM         = $0303
HEADER0      = $0304
HEADER1      = $0305
TABLE_SUM    = $0310
FRAME        = $0311
TERRAIN_COPY = $0400
ENEMY_COPY   = $0600

AREA_LIST     = $9CBC
ENEMY_OFFSETS = $9CE0
ENEMY_LOW     = $9CE4
ENEMY_HIGH    = $9D06
TERRAIN_OFFSETS = $9D28
TERRAIN_LOW   = $9D2C
TERRAIN_HIGH  = $9D4E

.segment "CODE"
reset:
        sei
        cld
        ldx #$FF
        txs
        lda #0
        sta FRAME
        lda #$80
        sta PPUCTRL
idle:
        jmp idle

; A = room id: the lists' pointers into $E7/$E8 and $E9/$EA, as the game finds them.
find_lists:
        sta ROOM
        and #$1F
        sta AREA_INDEX
        lda ROOM
        lsr a
        lsr a
        lsr a
        lsr a
        lsr a
        and #3
        sta AREA_TYPE
        tay
        lda ENEMY_OFFSETS,y
        clc
        adc AREA_INDEX
        tay
        lda ENEMY_LOW,y
        sta $E9
        lda ENEMY_HIGH,y
        sta $EA
        ldy AREA_TYPE
        lda TERRAIN_OFFSETS,y
        clc
        adc AREA_INDEX
        tay
        lda TERRAIN_LOW,y
        sta $E7
        lda TERRAIN_HIGH,y
        sta $E8
        ldx #$5A                ; X must come back unchanged
        jmp read_header

.segment "HEADER"
read_header:
        ldy #0
        lda ($E7),y
        sta HEADER0
        stx HEADER1             ; proves X survived; overwritten below
        iny
        lda ($E7),y
        sta HEADER1
        rts

.segment "BANK1"
nmi:
        lda #0
        sta PPUCTRL
        inc FRAME
        lda FRAME
        cmp #3
        bne @notFirst
        lda AREA_LIST
        jmp @loadRoom
@notFirst:
        cmp #6
        bne @sum
        lda AREA_LIST+1
@loadRoom:
        and #$7F
        jsr find_lists
        jsr copy_lists
@sum:
        jsr sum_table
        lda #$80
        sta PPUCTRL
        rti

; Terrain from offset 0 (header) to its end mark; enemies to theirs; both also to the screen.
copy_lists:
        lda #$20
        sta PPUADDR
        lda #$80
        sta PPUADDR
        ldy #0
@terrain:
        lda ($E7),y
        sta TERRAIN_COPY,y
        sta PPUDATA
        iny
        beq @enemies            ; 256 bytes
        cpy #3                  ; the end mark comes after the header
        bcc @terrain
        cmp #$FD
        bne @terrain
@enemies:
        lda #$22
        sta PPUADDR
        lda #$00
        sta PPUADDR
        ldy #0
@enemy:
        lda ($E9),y
        sta ENEMY_COPY,y
        sta PPUDATA
        iny
        cmp #$FF
        bne @enemy
@done:
        rts

.segment "FIXED"
sum_table:
        lda #0
        ldx #15
@add:
        clc
        adc $FFEA,x
        dex
        bpl @add
        sta TABLE_SUM
        rts

.segment "TABLE"
        .byte 3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3

.segment "VECTORS"
        .word nmi, reset, reset
