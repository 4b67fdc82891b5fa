; A stand-in for the game's room building, run by the room renderer from the RAM snapshot.
; It shows the RAM interface the snapshot sets up as tiles, so a test can read it back from the
; picture, then idles in a JMP to itself and counts NMIs, as the game waits for the next frame.
;
; Name table 0:
;   row 6: the 16 interface bytes listed at `interface` (palette 2, as the snapshot left it)
;   row 8: the first 16 bytes at the terrain pointer ($E7), i.e. the room's terrain records
;   row 9: the first 16 bytes at the enemy pointer ($E9); rows 8-11, columns 0-15 in palette 1
;   column 20, rows 10-13: tile $55, written with the 32-byte increment
; Palette: backdrop $20 + area type ($074E), then the colours at `palette`.

.include "nesregisters.inc"
nmiCount  = $10

.segment "CODE"
start:
        lda #$10                ; NMI off while building, background from pattern table 1
        sta PPUCTRL
        lda PPUSTATUS

        lda #$20                ; row 6: the interface bytes
        ldx #$C0
        jsr setAddress
        ldx #0
@interface:
        lda interface,x
        sta $00
        lda interface+1,x
        sta $01
        ldy #0
        lda ($00),y
        sta PPUDATA
        inx
        inx
        cpx #32
        bne @interface

        lda #$21                ; row 8: terrain records
        ldx #$00
        jsr setAddress
        ldy #0
@terrain:
        lda ($E7),y
        sta PPUDATA
        iny
        cpy #16
        bne @terrain

        lda #$21                ; row 9: enemy records
        ldx #$20
        jsr setAddress
        ldy #0
@enemies:
        lda ($E9),y
        sta PPUDATA
        iny
        cpy #16
        bne @enemies

        lda #$23                ; attributes of rows 8-11, columns 0-15: palette 1
        ldx #$D0
        jsr setAddress
        lda #$55
        ldx #4
@attributes:
        sta PPUDATA
        dex
        bne @attributes

        lda #$14                ; column 20, rows 10-13, going down
        sta PPUCTRL
        lda #$21
        ldx #$54
        jsr setAddress
        lda #$55
        ldx #4
@column:
        sta PPUDATA
        dex
        bne @column
        lda #$10                ; back to going across
        sta PPUCTRL

        lda #$3F                ; palette; its $3F10 byte sets the backdrop of all eight
        ldx #$01
        jsr setAddress
        ldx #0
@palette:
        lda palette,x
        sta PPUDATA
        inx
        cpx #31
        bne @palette
        lda #$3F                ; so the backdrop goes last, through its $3F10 mirror
        ldx #$10
        jsr setAddress
        lda $074E
        clc
        adc #$20
        sta PPUDATA

        lda #0
        sta PPUSCROLL
        sta PPUSCROLL
        lda #$90                ; NMI on, background from pattern table 1
        sta PPUCTRL
        lda #$1E
        sta PPUMASK
idle:   jmp idle

setAddress:                     ; PPU address A (high), X (low)
        sta PPUADDR
        stx PPUADDR
        rts

nmi:
        inc nmiCount
        lda PPUSTATUS
        lda #0
        sta PPUSCROLL
        sta PPUSCROLL
        rti

interface:
        .word $0725, $074E, $0750, $0710, $0715, $0727, $0742, $0733
        .word $0741, $0744, $072C, $072B, $075F, $075C, $0760, $06CC
palette:
        .byte           $16, $27, $18, $0F, $30, $11, $0F, $0F, $2A, $1A, $0F, $0F, $36, $17, $0F
        .byte      $0F, $16, $27, $18, $0F, $1A, $30, $27, $0F, $16, $30, $27, $0F, $0F, $36, $17

        .assert * <= $903B, error, "the program runs into the game's tables at $903B"

.segment "VECTORS"
        .word nmi, start, start
