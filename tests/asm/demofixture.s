; A stand-in for the game's attract-mode demo. Started at $8E16 (where test play and the demo
; recorder start the game) it plays: every NMI reads the joypad as the game does (strobe, then
; eight reads of $4016) and logs the buttons at PLAYED. Started from the reset vector (a normal
; start, the title screen) it runs the demo: every NMI still reads the joypad, then the demo
; engine puts the current entry's buttons from the demo tables in their place, as the game's
; does, and logs them at REPLAYED, until an entry of duration 0 ends the demo. Each log holds at
; most 255 frames; `count` says how many.

.include "nesregisters.inc"
mode      = $20         ; 0 playing, 1 demo, 2 demo over
count     = $21         ; frames logged
buttons   = $22
action    = $23         ; the demo's current entry, counted from 1
timer     = $24         ; polls left of the current entry
PLAYED    = $0400
REPLAYED  = $0500
ACTIONS   = $8340       ; the demo tables: 21 button bytes, then the durations
DURATIONS = $8355

.segment "CODE"
        .res $8E16 - $8000      ; where the game's own code takes over after a snapshot
play:
        lda #0
        beq begin               ; always
title:
        sei
        ldx #$FF
        txs
        lda #0
        sta action
        sta timer
        lda #1
begin:
        sta mode
        lda #0
        sta count
        lda #$90                ; NMI on
        sta PPUCTRL
        lda #$1E
        sta PPUMASK
idle:   jmp idle

nmi:
        pha
        txa
        pha
        read_joypad buttons
        lda mode
        beq @played
        cmp #2
        beq @done
        ldx action              ; the demo engine
        lda timer
        bne @act
        inx
        inc action
        lda DURATIONS-1,x
        sta timer
        bne @act
        lda #2                  ; duration 0: the demo is over
        sta mode
        bne @done               ; always
@act:   lda ACTIONS-1,x
        sta buttons
        dec timer
        ldx count
        cpx #$FF
        beq @done
        sta REPLAYED,x
        inc count
        bne @done               ; always
@played:
        ldx count
        cpx #$FF
        beq @done
        lda buttons
        sta PLAYED,x
        inc count
@done:  pla
        tax
        pla
        rti

        .assert * <= $903B, error, "the program runs into the game's tables at $903B"

.segment "VECTORS"
        .word nmi, title, title
