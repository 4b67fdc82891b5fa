; A mixed workload for the CPU benchmark and for a test that runs it. Each round fills a buffer
; with pseudo-random bytes, sums it two ways, sorts its start, checks the order and copies it.
; A failed check stops the core at an undefined opcode, so a run that keeps going is a correct one.
.include "snippet.inc"

BUFFER      = $0400
COPY        = $0500
SORT_LENGTH = 32

; Zero page.
seed        = $00
key         = $01
sum_a       = $02       ; 2 bytes, summed through (zp),Y
sum_b       = $04       ; 2 bytes, summed through abs,X
source      = $06       ; 2 bytes
target      = $08       ; 2 bytes
rounds      = $10       ; 2 bytes, counts finished rounds

.segment "CODE"
reset:  ldx #$FF
        txs
        lda #$A5
        sta seed
        lda #0
        sta rounds
        sta rounds+1
round:  jsr fill
        jsr sum_indirect
        jsr sum_indexed
        lda sum_a
        cmp sum_b
        bne fail
        lda sum_a+1
        cmp sum_b+1
        bne fail
        jsr sort
        jsr check_sorted
        jsr copy
        inc rounds
        bne round
        inc rounds+1
        jmp round
fail:   stop

; 256 bytes of an 8-bit Galois LFSR, continuing from the last round.
fill:   ldx #0
        lda seed
@next:  asl a
        bcc :+
        eor #$1D
:       sta BUFFER,x
        inx
        bne @next
        sta seed
        rts

sum_indirect:
        lda #<BUFFER
        sta source
        lda #>BUFFER
        sta source+1
        lda #0
        sta sum_a
        sta sum_a+1
        tay
@next:  lda (source),y
        clc
        adc sum_a
        sta sum_a
        bcc :+
        inc sum_a+1
:       iny
        bne @next
        rts

sum_indexed:
        lda #0
        sta sum_b
        sta sum_b+1
        tax
@next:  lda BUFFER,x
        clc
        adc sum_b
        sta sum_b
        lda sum_b+1
        adc #0
        sta sum_b+1
        inx
        bne @next
        rts

; Insertion sort of the first SORT_LENGTH bytes, ascending.
sort:   ldx #1
@outer: lda BUFFER,x
        sta key
        txa
        tay
@shift: cpy #0
        beq @place
        lda BUFFER-1,y
        cmp key
        bcc @place
        beq @place
        sta BUFFER,y
        dey
        jmp @shift
@place: lda key
        sta BUFFER,y
        inx
        cpx #SORT_LENGTH
        bne @outer
        rts

check_sorted:
        ldx #0
@next:  lda BUFFER,x
        cmp BUFFER+1,x
        bcc :+
        beq :+
        stop
:       inx
        cpx #SORT_LENGTH-1
        bne @next
        rts

; Copies the buffer through two pointers, saving Y around a stack round trip on the way.
copy:   lda #<BUFFER
        sta source
        lda #>BUFFER
        sta source+1
        lda #<COPY
        sta target
        lda #>COPY
        sta target+1
        ldy #0
@next:  lda (source),y
        pha
        tya
        lsr a
        pla
        sta (target),y
        iny
        bne @next
        rts

nmi:    rti

.segment "VECTORS"
        .word nmi, reset, nmi
