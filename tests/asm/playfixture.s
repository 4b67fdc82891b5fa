; A stand-in for the game while it is played: the snapshot loaders start it at $8E16, where it
; turns the NMI on and idles. Each NMI reads the joypad as the game does (strobe, then eight
; reads of $4016), keeps a frame counter and a running sum of the buttons, and shows them: the
; palette entry $3F01 follows the counter, name table 0 gets the buttons at the counter's column
; of row 4, sprite 0's X and the horizontal scroll follow the counter. So every frame changes RAM,
; name tables, palette, sprite memory and scroll, and a machine that goes on identically shows it
; everywhere. Each start from the reset vector (or at $8E16) is counted too.

.include "nesregisters.inc"
frames    = $20
buttons   = $21
sum       = $22
starts    = $23

.segment "CODE"
        .res $8E16 - $8000      ; where the game's own code takes over after a snapshot
start:
        inc starts
        lda #$90                ; NMI on, background from pattern table 1
        sta PPUCTRL
        lda #$1E
        sta PPUMASK
idle:   jmp idle

nmi:
        pha
        txa
        pha
        inc frames
        read_joypad buttons
        lda buttons
        clc
        adc sum
        sta sum

        lda PPUSTATUS
        lda #$3F                ; palette entry 1 follows the counter
        sta PPUADDR
        lda #$01
        sta PPUADDR
        lda frames
        and #$3F
        sta PPUDATA
        lda #$20                ; row 4 of name table 0, the counter's column: the buttons
        sta PPUADDR
        lda frames
        and #$1F
        ora #$80
        sta PPUADDR
        lda buttons
        sta PPUDATA
        lda #3                  ; sprite 0's X
        sta OAMADDR
        lda frames
        sta OAMDATA
        lda frames
        sta PPUSCROLL
        lda #0
        sta PPUSCROLL
        pla
        tax
        pla
        rti

        .assert * <= $903B, error, "the program runs into the game's tables at $903B"

.segment "VECTORS"
        .word nmi, start, start
