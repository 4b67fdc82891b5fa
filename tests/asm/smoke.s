; The smallest program: proves the assembler runs as part of the build.
.segment "CODE"
reset:  lda #$42
        sta $10
loop:   jmp loop
.segment "VECTORS"
        .word reset, reset, reset
