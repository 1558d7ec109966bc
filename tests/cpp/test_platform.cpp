// The platform layer: texts, paths, joins, runtime folder names, tracing and host exceptions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dynamic_library.h"
#include "host_exception.h"
#include "pal.h"
#include "trace.h"

// Pins down the exact results of the platform helpers, mostly as literal input and output pairs:
// error texts, path handling, folder name parsing, host exceptions, library loading and tracing.
// The tests are independent, but some touch process-wide state, namely environment variables, the
// trace switch and the captured output streams. The trace tests therefore set the switch
// themselves before checking and turn it off at the end.
TEST(Pal, StatusCodeIsLowerCaseHexTwosComplement) {
    EXPECT_EQ(pal::to_error_string_with_status_code("coreclr_initialize failed - status:", 255, ""),
              "coreclr_initialize failed - status:0xff");
    EXPECT_EQ(pal::to_error_string_with_status_code("p", static_cast<int32_t>(0x80131506u), "!"), "p0x80131506!");
    EXPECT_EQ(pal::to_error_string_with_status_code("", -1, ""), "0xffffffff");
}

// Leading blanks are skipped and parsing stops at the first non-digit, so "  12abc" gives 12. Text
// without a number gives 0, which a caller cannot tell from a real "0".
TEST(Pal, ToIntFollowsAtoi) {
    EXPECT_EQ(pal::to_int("  12abc"), 12);
    EXPECT_EQ(pal::to_int("-1"), -1);
    EXPECT_EQ(pal::to_int("word"), 0);
    EXPECT_EQ(pal::to_int(""), 0);
}

TEST(Pal, GetenvTreatsEmptyAsUnset) {
    // The stale value shows that a failed lookup clears the output instead of leaving it alone.
    std::string value = "stale";
    ::unsetenv("ZK_TEST_VARIABLE");
    EXPECT_FALSE(pal::getenv("ZK_TEST_VARIABLE", value));
    EXPECT_EQ(value, "");
    ::setenv("ZK_TEST_VARIABLE", "", 1);
    EXPECT_FALSE(pal::getenv("ZK_TEST_VARIABLE", value));
    ::setenv("ZK_TEST_VARIABLE", "x", 1);
    EXPECT_TRUE(pal::getenv("ZK_TEST_VARIABLE", value));
    EXPECT_EQ(value, "x");
}

TEST(Pal, Paths) {
    EXPECT_EQ(pal::path_get_directory("a/b/c"), "a/b");
    EXPECT_EQ(pal::path_get_directory("name"), "");
    // A name directly under the root yields an empty directory, not "/".
    EXPECT_EQ(pal::path_get_directory("/name"), "");
    // An empty leading piece adds no separator, so the result stays relative: "a/b/c" and not
    // "/a/b/c".
    EXPECT_EQ(pal::build_path("", "a", std::string("b"), "c"), "a/b/c");
    EXPECT_EQ(pal::build_path("/opt", "lib"), "/opt/lib");
    EXPECT_TRUE(pal::path_is_relative(""));
    EXPECT_TRUE(pal::path_is_relative("lib"));
    EXPECT_FALSE(pal::path_is_relative("/lib"));
    EXPECT_EQ(pal::join_folder("/root/", "x"), "/root/x");
    EXPECT_EQ(pal::join_folder("/root", "x"), "/root/x");
}

TEST(Pal, Joins) {
    const std::vector<std::string> list = {"a", "b", "a"};
    EXPECT_EQ(pal::join(list, ':', false), "a:b:a");
    EXPECT_EQ(pal::join_unique(list, ':'), "a:b");
    EXPECT_EQ(pal::join({}, ':', false), "");
    // Relative entries are put under the base, while "/abs" is already absolute and stays as it
    // is.
    EXPECT_EQ(pal::join_to_full_path("/opt", {"lib", "/abs"}, ':'), "/opt/lib:/abs");
}

TEST(Pal, EntryPointExeIsTheResolvedTestBinary) {
    std::string exe = pal::get_entry_point_exe();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe[0], '/');
    EXPECT_NE(exe.find("zk_host_tests"), std::string::npos);
    // Equal sizes prove that the string holds no embedded or trailing NUL characters, which size()
    // counts and c_str() stops at.
    EXPECT_EQ(exe.size(), std::string(exe.c_str()).size());
}

TEST(Strings, SubstrAndDigits) {
    // A length of -1 means up to the end; 7 skips the letters of "netcore".
    EXPECT_EQ(cxxaw_substr("netcore6.0", 7, -1), "6.0");
    EXPECT_EQ(cxxaw_substr("abcdef", 1, 2), "bc");
    // The input has five characters, yet the result ends at the embedded NUL.
    EXPECT_EQ(cxxaw_substr(std::string("ab\0cd", 5), 0, -1), "ab");
    // A start past the end gives an empty string, where std::string::substr would throw.
    EXPECT_EQ(cxxaw_substr("abc", 9, -1), "");
    EXPECT_TRUE(cxxaw_isdigitstr("0123"));
    EXPECT_FALSE(cxxaw_isdigitstr(""));
    EXPECT_FALSE(cxxaw_isdigitstr("1a"));
    EXPECT_FALSE(cxxaw_isdigitstr("-1"));
}

// Accepted names are lower-case "netcore", digits, one dot and digits. The minor part is read as a
// number, so "6.00" gives 0.
TEST(RuntimeFolderNames, TryParse) {
    struct Case {
        const char* name;
        bool accepted;
        int major, minor;
    } cases[] = {
        {"netcore3.1", true, 3, 1},  {"netcore10.0", true, 10, 0}, {"netcore6.00", true, 6, 0},
        {"netcore6", false, 0, 0},   {"netcore6.0.1", false, 0, 0}, {"netcore.5", false, 0, 0},
        {"netcorex.y", false, 0, 0}, {"Netcore6.0", false, 0, 0},   {"netcore-6.0", false, 0, 0},
        {"net", false, 0, 0},        {"netcore", false, 0, 0},      {"netcore6.", false, 0, 0},
    };
    for (const Case& c : cases) {
        NetcoreVersion version;
        EXPECT_EQ(try_parse(c.name, version), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(version.major, c.major) << c.name;
            EXPECT_EQ(version.minor, c.minor) << c.name;
        }
    }
}

// 99999999999 consists of digits but exceeds the range of a 32-bit int. The failure leaves
// try_parse as an exception rather than a false result, so callers must be ready for both.
TEST(RuntimeFolderNames, NumberTooLargeForAnIntThrowsOutOfRange) {
    NetcoreVersion version;
    EXPECT_THROW(try_parse("netcore99999999999.0", version), std::out_of_range);
}

TEST(RuntimeFolderNames, VersionsOrderNumerically) {
    // The major number decides first: 7 is below 10, although 7.1 has the larger minor number. The
    // last check keeps the order strict, as equal versions are not less than each other.
    EXPECT_TRUE(NetcoreVersion(7, 1) < NetcoreVersion(10, 0));
    EXPECT_TRUE(NetcoreVersion(7, 0) < NetcoreVersion(7, 1));
    EXPECT_FALSE(NetcoreVersion(7, 1) < NetcoreVersion(7, 1));
}

TEST(HostExceptions, WhatPrefersTheMessageThenBuildsFromPrefixAndCode) {
    EXPECT_STREQ(HostException(5u, "explicit").what(), "explicit");
    EXPECT_EQ(HostException(5u, "explicit").error_code(), 5u);
    EXPECT_STREQ(HostException(std::string("message only")).what(), "message only");
    EXPECT_EQ(HostException(std::string("message only")).error_code(), 0u);
    // A prefix and a nonzero code are joined with ": " before the system's error text.
    EXPECT_EQ(std::string(HostException(std::string("load"), 2u).what()), "load: " + pal::to_error_string(2));
    EXPECT_EQ(std::string(HostException(2u).what()), pal::to_error_string(2));
    const BaseException& base = HostException(std::string("p"), 0u);
    // With code 0 the prefix is followed directly by the error text, without the ": " separator.
    EXPECT_EQ(std::string(base.what()), "p" + pal::to_error_string(0));
}

// The failure texts name the library and the export, followed by the loader's own text.
TEST(DynamicLibraryTest, LoadReuseAndSymbols) {
    try {
        DynamicLibrary::load("/nonexistent/libnothing.so", "libnothing.so");
        // Reached only when load() does not throw, so a missing exception fails the test.
        FAIL();
    } catch (const HostException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Failed to load the library '/nonexistent/libnothing.so': /nonexistent/libnothing.so: cannot open "
                  "shared object file: No such file or directory");
    }
    DynamicLibrary empty;
    // Asking an empty library for a symbol is a logic_error, not the HostException used for loader
    // failures. Freeing it just returns false.
    EXPECT_THROW(empty.get_symbol<void (*)()>("anything"), std::logic_error);
    EXPECT_FALSE(empty.free());

    // The C library is in the process already: found, not opened again.
    DynamicLibrary libc = DynamicLibrary::load("libc.so.6", "libc.so.6");
    EXPECT_FALSE(libc.is_first_load());
    EXPECT_NE(libc.get_symbol<size_t (*)(const char*)>("strlen"), nullptr);
    try {
        libc.get_symbol<void (*)()>("zk_no_such_symbol");
        FAIL();
    } catch (const HostException& e) {
        const std::string text = e.what();
        const std::string head = "Failed to find the export 'zk_no_such_symbol' in the library 'libc.so.6': ";
        // The head is compared exactly, but the loader's part is searched for, since it may put a
        // directory before "libc.so.6".
        EXPECT_EQ(text.substr(0, head.size()), head);
        EXPECT_NE(text.find("libc.so.6: undefined symbol: zk_no_such_symbol", head.size()), std::string::npos) << text;
    }
    DynamicLibrary moved(std::move(libc));
    EXPECT_TRUE(moved.is_loaded());
    EXPECT_EQ(moved.path(), "libc.so.6");
    // Reading libc after the move is deliberate: the source must report that it no longer holds
    // the library.
    EXPECT_FALSE(libc.is_loaded());
}

// The value follows the same integer reading as above: "3x" counts as 3 and enables tracing, while
// "word" counts as 0 and does not.
TEST(Trace, SwitchedOnOnlyByAPositiveInteger) {
    struct Case {
        const char* value;
        bool enabled;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"-1", false}, {"word", false},
                 {"1", true},      {"2", true}, {"3x", true}};
    for (const Case& c : cases) {
        // Clears what the previous row left, so an enabled result must come from initialize()
        // itself.
        trace::disable();
        if (c.value) {
            ::setenv("COREHOST_TRACE", c.value, 1);
        } else {
            ::unsetenv("COREHOST_TRACE");
        }
        // The capture surrounds initialize() because it prints the banner when it switches tracing
        // on.
        testing::internal::CaptureStdout();
        trace::initialize();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(trace::is_enabled(), c.enabled) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(out, c.enabled ? "CLR host tracing enabled\r\n" : "") << (c.value ? c.value : "(unset)");
    }
    ::unsetenv("COREHOST_TRACE");
    trace::disable();
}

TEST(Trace, LinesGoToTheirStreamsWithCrLf) {
    trace::disable();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    trace::info("hidden %d", 1);
    // Errors are written to stderr even while tracing is off; the info line before it must vanish.
    trace::error("shown %s", "always");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown always\r\n");

    trace::enable();
    testing::internal::CaptureStdout();
    trace::info("i");
    trace::warning("w");
    trace::verbose("v");
    // Warnings share stdout with info and verbose lines, in call order, and each line ends in CR
    // LF.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "i\r\nw\r\nv\r\n");
    trace::disable();
}
