#include <gtest/gtest.h>

#include <string>

#include "settings/ModulePaths.h"

struct FullPathCase {
    const char* folder;
    const char* file;
    const char* expected;
};

class MakeFullPathTable : public ::testing::TestWithParam<FullPathCase> {};

TEST_P(MakeFullPathTable, JoinsFolderAndFile)
{
    const FullPathCase& c = GetParam();
    EXPECT_EQ(MakeFullPath(c.folder, c.file), c.expected) << c.folder << " + " << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeFullPathTable,
    ::testing::Values(FullPathCase{"C:\\Games\\Tool", "Vantrel.wav", "C:\\Games\\Tool\\Vantrel.wav"},
                      FullPathCase{"C:\\Games\\Tool", "sounds\\a.wav", "C:\\Games\\Tool\\sounds\\a.wav"},
                      FullPathCase{"C:\\Games\\Tool", "D:\\x.wav", "D:\\x.wav"},
                      FullPathCase{"C:\\Games\\Tool", "d:x.wav", "d:x.wav"},
                      FullPathCase{"C:/Games//Tool/", "x.wav", "C:\\Games\\Tool\\x.wav"},
                      FullPathCase{"C:\\\\Games\\\\\\Tool\\\\", "x.wav", "C:\\Games\\Tool\\x.wav"},
                      FullPathCase{"C:", "Vantrel.wav", "C:\\Vantrel.wav"},
                      FullPathCase{"", "Vantrel.wav", "\\Vantrel.wav"},
                      FullPathCase{"C:\\Tool", "", "C:\\Tool\\"},
                      FullPathCase{"C:\\Tool", "noext", "C:\\Tool\\noext"},
                      FullPathCase{"C:\\Tool", "a.b.wav", "C:\\Tool\\a.b.wav"},
                      FullPathCase{"C:\\Tool", "sub/dir.x/name", "C:\\Tool\\sub/dir.x/name"},
                      FullPathCase{"\\\\server\\share", "x.wav", "\\\\server\\share\\x.wav"},
                      FullPathCase{"//server//share/", "x.wav", "\\\\server\\share\\x.wav"},
                      FullPathCase{"\\\\\\server\\share", "x.wav", "\\\\server\\share\\x.wav"}));

TEST(MakeFullPath, LongInputsAreNotCut)
{
    std::string folder = "C:\\" + std::string(300, 'f');
    std::string file = std::string(40000, 'n') + ".wav";
    CString full = MakeFullPath(folder.c_str(), file.c_str());
    EXPECT_EQ(full.GetLength(), static_cast<int>(folder.size() + 1 + file.size()));
    EXPECT_EQ(full.Right(4), ".wav");
}

TEST(SplitPath, FollowsTheRuntimeRules)
{
    PathParts p = SplitPath("C:\\dir.v1\\sub/name.tar.gz");
    EXPECT_EQ(p.drive, "C:");
    EXPECT_EQ(p.dir, "\\dir.v1\\sub/");
    EXPECT_EQ(p.name, "name.tar");
    EXPECT_EQ(p.ext, ".gz");
    p = SplitPath("1:\\x");
    EXPECT_EQ(p.drive, "");
    EXPECT_EQ(p.dir, "1:\\");
}

TEST(ModuleFolder, IsTheTextBeforeTheLastBackslash)
{
    EXPECT_EQ(FolderOfPath("C:\\Games\\Tool\\Vantrel.exe"), "C:\\Games\\Tool");
    EXPECT_EQ(FolderOfPath("C:\\tool.exe"), "C:");
    EXPECT_EQ(FolderOfPath("tool.exe"), "");
}

TEST(ModuleFolder, TrailByteOfADoubleByteCharacterIsNoBackslash)
{
    // 0x95 0x5C is one double-byte character in Japanese code pages: its second byte is not a separator.
    const char path[] = "C:\\\x95\x5C\\x.exe";
    auto leadByte = [](unsigned char b) { return b == 0x95; };
    EXPECT_EQ(FindLastBackslash(path, leadByte), 5);
    EXPECT_EQ(FindLastBackslash(path), 5);
    const char trailing[] = "C:\\dir\\\x95\x5Cx.exe";
    EXPECT_EQ(FindLastBackslash(trailing, leadByte), 6);
    EXPECT_EQ(FindLastBackslash(trailing), 8);
}

TEST(IniPath, ReplacesTheProgramNameAndRefusesWhatDoesNotFit)
{
    char out[260];
    ASSERT_TRUE(ReplaceFileName("C:\\Tool\\Vantrel.exe", "Vantrel.ini", out, sizeof out));
    EXPECT_STREQ(out, "C:\\Tool\\Vantrel.ini");

    // A folder of 248 characters plus the backslash and "Vantrel.ini" needs 261 with the NUL.
    std::string folder = "C:\\" + std::string(245, 'd');
    ASSERT_EQ(folder.size(), 248u);
    std::string exe = folder + "\\Vantrel.exe";
    EXPECT_FALSE(ReplaceFileName(exe.c_str(), "Vantrel.ini", out, sizeof out));
    EXPECT_STREQ(out, "");
    std::string fits = folder.substr(0, 247) + "\\Vantrel.exe";
    ASSERT_TRUE(ReplaceFileName(fits.c_str(), "Vantrel.ini", out, sizeof out));
    EXPECT_EQ(std::string(out).size(), 259u);
}
