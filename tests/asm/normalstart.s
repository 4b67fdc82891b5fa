; A cartridge that boots like a game: from its reset vector it sets a backdrop colour, turns the
; NMI on and idles; every NMI counts a frame.

frameCount = $10
BACKDROP   = $21          ; a light blue

.segment "CODE"
reset:      sei
            ldx #$FF
            txs
            lda #0
            sta frameCount
            lda #$3F      ; palette entry 0: the backdrop
            sta $2006
            lda #$00
            sta $2006
            lda #BACKDROP
            sta $2007
            lda #$80      ; NMI at every vertical blank
            sta $2000
            lda #$0A      ; background on
            sta $2001
idle:       jmp idle

nmi:        inc frameCount
            rti

.segment "VECTORS"
            .word nmi, reset, reset
