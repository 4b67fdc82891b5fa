; Small loops for the NES machine's stepping tests, each at a fixed address the tests start at.

nmiCount = $10

.segment "CODE"
base:
; $8000: the idle loop the game waits for its NMI in, a JMP to itself.
idle:       jmp idle

            .res $10 - (* - base)
; $8010: a loop of two jumps: never idle, as pc differs from one scanline to the next.
twoJumps:   jmp twoJumps2
twoJumps2:  jmp twoJumps

            .res $20 - (* - base)
; $8020: $0800 and $0000 are different bytes.
ramBytes:   lda #$11
            sta $0800
            lda #$22
            sta $0000
@done:      jmp @done

            .res $40 - (* - base)
; $8040: the NMI handler counts.
nmi:        inc nmiCount
            rti

.segment "VECTORS"
            .word nmi, idle, idle
