; Small pieces of code for the CPU core's tests, each named with `snippet` and ended by `stop`.
; The tests set registers and memory around them.
.include "snippet.inc"

.segment "CODE"

snippet "nop"
        nop
        nop
        stop

snippet "seven_cycle_run"
        .repeat 20
        inc $0300,x
        .endrepeat
        stop

snippet "bne"
        bne :+
        nop
        nop
:       stop

snippet "lda_abs_x"
        lda $12FF,x
        stop

snippet "lda_abs_y"
        lda $12FF,y
        stop

snippet "lda_abs_x_top"
        lda $FFF0,x
        stop

snippet "lda_zp"
        lda $05
        stop

snippet "lda_zp_x"
        lda $F0,x
        stop

snippet "lda_abs"
        lda a:$0005
        stop

snippet "lda_imm"
        lda #$05
        stop

snippet "lda_ind_x"
        lda ($FF,x)
        stop

snippet "lda_ind_y"
        lda ($FF),y
        stop

snippet "ldx_abs"
        ldx $2000
        stop

snippet "bit_abs"
        bit a:$0005
        stop

snippet "sta_zp"
        sta $05
        stop

snippet "sta_abs"
        sta a:$0005
        stop

snippet "sta_ind_y"
        sta ($10),y
        stop

snippet "stx_zp"
        stx $05
        stop

snippet "sty_zp"
        sty $05
        stop

snippet "sty_zp_x"
        sty $05,x
        stop

snippet "sty_abs"
        sty a:$0005
        stop

snippet "inc_zp"
        inc $05
        stop

snippet "inc_abs"
        inc a:$0005
        stop

snippet "inc_abs_x"
        inc a:$0005,x
        stop

; JMP ($12FF), spelled as bytes: the assembler warns about the page border we test on purpose.
snippet "jmp_ind"
        .byte $6C
        .word $12FF

snippet "stack"
        pha
        pla
        jsr :+
        stop
:       rts

snippet "sta_pair"
        sta $2000
        sta $2001
        stop

snippet "decimal_arithmetic"
        sed
        clc
        lda #$09
        adc #$01
        sta $20
        sec
        lda #$10
        sbc #$01
        sta $21
        stop

snippet "php"
        php
        stop

snippet "brk"
        brk
        nop
        stop

; Each of the next three clears I with its last instruction.
snippet "cli"
        cli
        stop

snippet "plp"
        lda #$00
        pha
        plp
        stop

snippet "rti"
        lda #>rti_return
        pha
        lda #<rti_return
        pha
        lda #$00
        pha
        rti
rti_return:
        stop

; Pull A as the status byte.
snippet "plp_a"
        pha
        plp
        stop

snippet "rti_a"
        tax
        lda #>rti_a_return
        pha
        lda #<rti_a_return
        pha
        txa
        pha
        rti
rti_a_return:
        stop

snippet "abort_loop"
        sta $2000
:       jmp :-

nmi_handler:
        inc $10
        rti

irq_handler:
        stop

reset:
        stop

.segment "VECTORS"
        .word nmi_handler, reset, irq_handler
