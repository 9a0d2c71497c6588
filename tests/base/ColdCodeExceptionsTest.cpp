// The program reports a damaged file by throwing from code the compiler may move into a cold part
// of its function, and catches it a few lines up. GCC leaves an empty unwind entry wherever a
// function's cold part ends up empty, so the next function's code may start at the address of an
// empty entry. A linker that keeps only one search-table entry per address can drop the real one,
// and the exception then finds no handler and ends the program. This lays out that case on purpose:
// the build's linker must pass it.
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__ELF__) && defined(__x86_64__)

namespace {
struct ColdRefusal
{
    int code;
};
}

// An empty function with its unwind entry, in the section of the thrower just below, first.
asm(".pushsection .text.unlikely.tarvo_cold_pair,\"ax\",@progbits\n"
    ".globl TarvoEmptyColdPart\n"
    ".hidden TarvoEmptyColdPart\n"
    ".type TarvoEmptyColdPart, @function\n"
    "TarvoEmptyColdPart:\n"
    ".cfi_startproc\n"
    ".cfi_endproc\n"
    ".size TarvoEmptyColdPart, 0\n"
    ".popsection\n");
extern "C" void TarvoEmptyColdPart();

extern "C" [[gnu::noinline, gnu::section(".text.unlikely.tarvo_cold_pair")]] void TarvoThrowFromColdPart(int code)
{
    throw ColdRefusal{code};
}

namespace {
int ThrowAndCatch(int code)
{
    try {
        TarvoThrowFromColdPart(code);
    } catch (const ColdRefusal& refusal) {
        return refusal.code;
    }
    return -1;
}

TEST(ColdCodeExceptions, AnExceptionThrownRightAfterAnEmptyUnwindEntryIsCaught)
{
    // The case holds only if the thrower starts where the empty entry does.
    ASSERT_EQ(reinterpret_cast<void*>(&TarvoEmptyColdPart), reinterpret_cast<void*>(&TarvoThrowFromColdPart));
    // In a child process, so that an exception that finds no handler fails this test alone.
    EXPECT_EXIT(std::exit(ThrowAndCatch(7) == 7 ? 0 : 1), testing::ExitedWithCode(0), "");
}
}

#endif
