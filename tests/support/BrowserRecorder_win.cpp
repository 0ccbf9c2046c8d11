// Stands in for the user's browser in the tests: appends the address it was asked to open to the
// file named by VANTREL_BROWSER_LOG, and ends.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* logPath = std::getenv("VANTREL_BROWSER_LOG");
    if (!logPath || argc < 2)
        return 1;
    FILE* log = std::fopen(logPath, "a");
    if (!log)
        return 1;
    std::fprintf(log, "%s\n", argv[1]);
    std::fclose(log);
    return 0;
}
