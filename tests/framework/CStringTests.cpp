#include <gtest/gtest.h>

#include <string>

#include "framework/CString.h"

TEST(CString, CopiesAreIndependent)
{
    CString a = "abc";
    CString b = a;
    b += "def";
    b.SetAt(0, 'X');
    EXPECT_EQ(a, "abc");
    EXPECT_EQ(b, "Xbcdef");
}

TEST(CString, IndexingOutsideTheTextReadsNulAndWritesNothing)
{
    CString s = "ab";
    EXPECT_EQ(s[1], 'b');
    EXPECT_EQ(s[2], '\0');
    EXPECT_EQ(s[-1], '\0');
    s.SetAt(5, 'z');
    EXPECT_EQ(s, "ab");
}

TEST(CString, SubStringsClampToTheText)
{
    CString s = "Vantrel";
    EXPECT_EQ(s.Left(3), "Van");
    EXPECT_EQ(s.Left(99), "Vantrel");
    EXPECT_EQ(s.Right(3), "rel");
    EXPECT_EQ(s.Right(0), "");
    EXPECT_EQ(s.Mid(4), "rel");
    EXPECT_EQ(s.Mid(2, 2), "nt");
    EXPECT_EQ(s.Mid(7, 2), "");
    EXPECT_EQ(s.Mid(-3, 2), "Va");
}

TEST(CString, FindAndReplace)
{
    CString s = "a\\\\b\\\\\\c";
    EXPECT_EQ(s.Find("\\\\"), 1);
    EXPECT_EQ(s.Find('c'), 7);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.ReverseFind('\\'), 6);
    EXPECT_EQ(s.Replace("\\\\", "\\"), 2);
    EXPECT_EQ(s, "a\\b\\\\c");
    EXPECT_EQ(s.Replace("", "x"), 0);
}

TEST(CString, FormatHasNoLengthLimit)
{
    CString s;
    s.Format("%d-%s", -12, "x");
    EXPECT_EQ(s, "-12-x");
    std::string big(100000, 'q');
    s.Format("[%s]", big.c_str());
    EXPECT_EQ(s.GetLength(), 100002);
}

TEST(CString, BufferReleaseTakesTextUpToFirstNul)
{
    CString s;
    char* buffer = s.GetBuffer(100);
    buffer[0] = 'h';
    buffer[1] = 'i';
    buffer[2] = '\0';
    buffer[3] = 'x';
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(s, "hi");
}

TEST(CString, Comparisons)
{
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_NE(CString("a"), "A");
    EXPECT_EQ(CString("Hello").CompareNoCase("hELLO"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_EQ(CString('.', 3), "...");
    EXPECT_TRUE(CString().IsEmpty());
}
