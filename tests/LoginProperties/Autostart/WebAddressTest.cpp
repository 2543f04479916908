#include "LoginProperties/Autostart/WebAddress.h"

#include <gtest/gtest.h>

TEST(WebAddress, GetsAProtocolWhereItHasNone) {
  EXPECT_EQ(MakeUrl(L"www.example.com"), L"http://www.example.com");
  EXPECT_EQ(MakeUrl(L"localhost:8080/a b"), L"http://localhost:8080/a b");
  EXPECT_EQ(MakeUrl(L"mailto:ann@example.com"), L"http://mailto:ann@example.com");
  EXPECT_EQ(MakeUrl(L" "), L"http:// ");
}

TEST(WebAddress, KeepsItsProtocolInAnyCase) {
  for (const wchar_t* address :
       {L"https://example.com", L"HTTP://EXAMPLE.COM", L"Ftp://example.com", L"://", L"a://b://c"}) {
    EXPECT_EQ(MakeUrl(address), address);
  }
}

TEST(WebAddress, StaysEmpty) {
  EXPECT_EQ(MakeUrl(nullptr), L"");
  EXPECT_EQ(MakeUrl(L""), L"");
}
