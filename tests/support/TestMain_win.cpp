// The Windows tests' entry: runs the cases, writes the results, then ends the process at once.
// Under Wine a test process that has used GDI has been seen to hang in its teardown after every
// result was written, while other test programs ran; ending it here keeps that from stalling a run.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
