; A cartridge that plays one note from its reset vector: the first pulse channel at timer period
; $0FD (1,789,773 / (16 x 254) = 440.4 Hz), half duty, constant volume 15, held (no length
; count), then idles.

.segment "CODE"
reset:      sei
            ldx #$FF
            txs
            lda #$40      ; frame counter: four steps, no interrupt
            sta $4017
            lda #$01      ; only the first pulse channel
            sta $4015
            lda #$BF      ; duty 2 (50 %), length halted, constant volume 15
            sta $4000
            lda #$08      ; sweep off
            sta $4001
            lda #$FD
            sta $4002
            lda #$00
            sta $4003
idle:       jmp idle

nmi:        rti

.segment "VECTORS"
            .word nmi, reset, reset
