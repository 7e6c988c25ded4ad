/*
 * These tests check the services a game asks of its platform: language, screen size, quitting,
 * opening addresses, sharing, random numbers and the folder for user data. System keeps its
 * settings in static state, so the SystemTest fixture resets them before and after each of its
 * tests, and several checks read the captured log as well as return values. Tests that depend on
 * the process environment change it through a scoped object that restores the old values. For
 * opening addresses, a shell script placed first on PATH stands in for the desktop's opener and
 * leaves a file that the test waits for. Blocks inside tests matter, since ending one destroys a
 * driver or restores the environment before the next step.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/system/system_language.h"
#include "engine/system/system_services.h"
#include "engine/system/url_opener.h"
#include "engine/system/user_data_directory.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::ScreenSize;
using engine::System;
using engine::SystemLanguage;

// Environment variables to set, or to unset (nullopt).
using Variables = std::map<std::string, std::optional<std::string>>;

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    // Saves the old value of each named variable before changing it, so the destructor can set it
    // again or unset it. Variables that are not named keep whatever value the machine running the
    // tests gave them.
    explicit ScopedEnvironment(const Variables& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The value is copied into a string because the pointer from getenv may no longer be
            // good once setenv or unsetenv changes that variable. A null pointer is kept as
            // nullopt, which tells an unset variable from an empty one.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) set(name, value);
    }

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            // Unsetting is not the same as setting an empty value, and the language and data
            // directory tests try both.
            unsetenv(name.c_str());
        }
    }
    Variables saved_;
};

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp replaces the six X characters in the string it is given and creates the folder
        // under that unique name. It therefore needs a writable buffer, and path_ takes a copy of
        // the finished name.
        std::string pattern = (fs::temp_directory_path() / "lovedrops-system-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryDirectory() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class SystemTest : public testing::Test {
protected:
    // The log and System are shared by the whole process. Clearing the captured lines first keeps
    // a message from an earlier test from satisfying a Log::contains check here.
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        System::resetToDefaults();
    }
    void TearDown() override { System::resetToDefaults(); }
};

// --- Language ---------------------------------------------------------------------------------

TEST(SystemLanguageTest, ParsesLocalesAndLanguageTags) {
    // The rows pin how the parts of a tag rank. A script decides first, then the region: CN and SG
    // mean simplified, while TW, HK and MO mean traditional. Letter case and anything after a dot
    // or @ make no difference. The language part has to match as a whole, so "english" is Unknown
    // although it starts with "en".
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script outranks the region
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.Big5", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"ZH-hant-CN", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ja", SystemLanguage::Japanese},
        {"ko_KR.EUC-KR", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"de_DE@euro", SystemLanguage::German},
        {"es_MX", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(engine::parseSystemLanguage(text), expected) << '"' << text << '"';
}

TEST(SystemLanguageTest, EnvironmentIsReadInGettextOrder) {
    // The first variable that is set and not empty decides, in the order LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG. In the second row the empty LANGUAGE is passed over and zh_TW from LC_ALL
    // wins over "de" and "ko". With nothing set the answer is English, whereas parsing an empty
    // text gives Unknown.
    const std::pair<Variables, SystemLanguage> cases[] = {
        {{{"LANGUAGE", "ja:en"}, {"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de"}, {"LANG", "ko"}},
         SystemLanguage::Japanese},
        {{{"LANGUAGE", ""}, {"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "de"}, {"LANG", "ko"}},
         SystemLanguage::ChineseTraditional},
        {{{"LANGUAGE", std::nullopt}, {"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en"}},
         SystemLanguage::Korean},
        {{{"LANGUAGE", std::nullopt},
          {"LC_ALL", std::nullopt},
          {"LC_MESSAGES", std::nullopt},
          {"LANG", "zh_CN.UTF-8"}},
         SystemLanguage::ChineseSimplified},
        {{{"LANGUAGE", std::nullopt},
          {"LC_ALL", std::nullopt},
          {"LC_MESSAGES", std::nullopt},
          {"LANG", std::nullopt}},
         SystemLanguage::English},
    };
    for (const auto& [values, expected] : cases) {
        // Created inside the loop so that each row's variables are put back before the next row
        // saves and sets its own.
        ScopedEnvironment environment(values);
        EXPECT_EQ(engine::systemLanguageFromEnvironment(), expected)
            << "LANG=" << values.at("LANG").value_or("(unset)");
    }
}

TEST_F(SystemTest, LanguageOverrideWinsOverTheEnvironmentUntilCleared) {
    // LANGUAGE is read first, so setting it alone is enough, whatever LANG or LC_ALL hold on this
    // machine.
    ScopedEnvironment environment(Variables{{"LANGUAGE", "ja"}});
    EXPECT_EQ(System::language(), SystemLanguage::Japanese);
    System::setLanguageOverride("zh-Hant");
    EXPECT_EQ(System::language(), SystemLanguage::ChineseTraditional);
    System::setLanguageOverride("");
    EXPECT_EQ(System::language(), SystemLanguage::Japanese);
    // An override that cannot be parsed still counts as an override: the language becomes Unknown
    // instead of falling back to the Japanese of the environment, and the text is logged.
    System::setLanguageOverride("klingon");
    EXPECT_EQ(System::language(), SystemLanguage::Unknown);
    EXPECT_TRUE(Log::contains("klingon"));
}

// --- Screen and quitting ------------------------------------------------------------------------

TEST_F(SystemTest, ScreenSizeDefaultsToAPortraitPhoneAndIgnoresNonsense) {
    EXPECT_EQ(System::screenSize().width, 1080);
    EXPECT_EQ(System::screenSize().height, 1920);
    System::setScreenSize(720, 1280);
    // Each bad call has one good side and one bad one. The size must stay 720 by 1280 as a pair,
    // so a refused call may not store its good half.
    System::setScreenSize(0, 1280);
    System::setScreenSize(720, -5);
    ScreenSize size = System::screenSize();
    EXPECT_EQ(size.width, 720);
    EXPECT_EQ(size.height, 1280);
    EXPECT_TRUE(Log::contains("screen size 0x1280 ignored"));
}

TEST_F(SystemTest, QuitRequestIsAFlagForTheLoop) {
    EXPECT_FALSE(System::quitRequested());
    System::requestQuit();
    EXPECT_TRUE(System::quitRequested());
}

// --- Opening addresses
// ----------------------------------------------------------------------------

TEST_F(SystemTest, OnlyWebAddressesWithAHostReachTheOpener) {
    std::vector<std::string> opened;
    // The opener refers to a local vector, so it must not be called after this test's body has
    // ended.
    System::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The scheme may be in any letter case, and user names, ports, IPv6 hosts, shell characters
    // and non-ASCII text are all allowed. Nothing here is rewritten on the way to the opener.
    const std::vector<std::string> accepted = {
        "https://example.com/p1.html", "HTTP://Example.com",
        "hTtPs://example.com/a?b=1#c", "https://user@example.com:8080/x",
        "http://[::1]:8080/",          "https://example.com/it's;$(touch x)&`id`",
        "https://例子.测试/路径",
    };
    // The rows cover wrong or missing schemes, missing hosts, control characters and invalid
    // UTF-8. The length 21 keeps the NUL byte as the last character; a plain literal would end
    // before it and look like a good address. The C1 row is split into two literals because the
    // hex escape would otherwise swallow the digits 31.
    const std::vector<std::string> refused = {
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "http:/example.com",
        "httpsx://example.com",
        " https://example.com",
        "https://",
        "https:///path",
        "http://:80/",
        "https://user@/x",
        "http://[]/",
        "https://example.com/\nerror: forged line",
        "https://exa\tmple.com",
        std::string("https://example.com/\0x", 21),
        "https://example.com/\x7f",
        "https://example.com/\xc2\x9b"
        "31m",  // C1 CSI
        "https://example.com/\xff",
    };
    for (const std::string& url : accepted) EXPECT_TRUE(System::openUrl(url)) << url;
    for (const std::string& url : refused) EXPECT_FALSE(System::openUrl(url)) << url;
    // Comparing the whole list shows that the accepted addresses arrive unchanged and in order,
    // and that none of the refused ones got through.
    EXPECT_EQ(opened, accepted);
    EXPECT_EQ(Log::errorCount(), refused.size());
    // The newline is logged as the visible text \x0a, so an address cannot start a log line of its
    // own.
    EXPECT_TRUE(Log::contains("https://example.com/\\x0aerror: forged line"));
    for (const std::string& line : Log::captured()) EXPECT_EQ(line.find('\n'), std::string::npos);
}

// The real desktop opener, with a stand-in xdg-open first on PATH that writes down its arguments.
class DesktopOpenerTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        record_ = directory_.path() / "arguments";
        const fs::path script = directory_.path() / "xdg-open";
        // The script writes the argument count and then each argument on its own line. It writes
        // to a .part file and renames it at the end, so the record never exists half written. The
        // unnamed stream closes at the end of this statement; Linux refuses to run a file that is
        // still open for writing.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record_.string()
                              << ".part\"\nmv \"" << record_.string() << ".part\" \""
                              << record_.string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    // The stand-in's record, once it has finished writing it.
    std::string waitForRecord() const {
        // Waits up to ten seconds, 1000 turns of 10 ms. After that the stream fails to open and
        // the result is an empty string, so the caller's comparison fails instead of the test
        // hanging.
        for (int i = 0; i < 1000 && !fs::exists(record_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryDirectory directory_;
    fs::path record_;
};

TEST_F(DesktopOpenerTest, PassesTheUrlAsOneArgumentWithoutAShellAndLeavesNoChild) {
    ScopedEnvironment environment(
        Variables{{"PATH", directory_.path().string() + ":/usr/bin:/bin"}});
    // The space, quotes, semicolon and both forms of command substitution would split or run the
    // text if a shell read it. The touch command would then leave the file "injected", which is
    // looked for below.
    const std::string url = "https://example.com/a b?q='x';$(touch " +
                            (directory_.path() / "injected").string() + ")&r=`id`";
    ASSERT_TRUE(System::openUrl(url));
    // The leading 1 is the script's argument count: the space in the address did not split it.
    EXPECT_EQ(waitForRecord(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(directory_.path() / "injected"));
    EXPECT_EQ(Log::errorCount(), 0u);
    // The opener is not the game's child, so nothing is left for the game to reap.
    errno = 0;
    // With no child at all, waitpid returns -1 and sets ECHILD. A child still running would give
    // 0, and a finished one not yet reaped would give its process id.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A headless run (tests, scenarios, the explorer) writes the address down and starts nothing;
// once it has ended, the desktop opener is back.
TEST_F(DesktopOpenerTest, AHeadlessRunLogsTheUrlAndStartsNoOpener) {
    ScopedEnvironment environment(
        Variables{{"PATH", directory_.path().string() + ":/usr/bin:/bin"}});
    {
        engine::HeadlessDriver driver;
        EXPECT_TRUE(System::openUrl("https://example.com/promoted?game=1"));
        // The address check applies in a headless run too, so a refused address does not appear as
        // an opened one in the log.
        EXPECT_FALSE(System::openUrl("file:///etc/passwd"));
    }
    EXPECT_TRUE(Log::contains("open URL: https://example.com/promoted?game=1"));
    EXPECT_FALSE(Log::contains("open URL: file:"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a started opener has written
    EXPECT_FALSE(fs::exists(record_));

    ASSERT_TRUE(System::openUrl("https://example.com/after"));
    EXPECT_EQ(waitForRecord(), "1\nhttps://example.com/after\n");
}

TEST_F(DesktopOpenerTest, MissingOpenerIsLogged) {
    // This folder is not created, so the search for xdg-open finds nothing. openUrl still returns
    // true: the result says that the address was accepted, not that an opener started.
    ScopedEnvironment environment(Variables{{"PATH", (directory_.path() / "empty").string()}});
    EXPECT_TRUE(System::openUrl("https://example.com/"));
    EXPECT_TRUE(Log::contains("xdg-open could not be started"));
}

// xdg-open that finds no browser ends with an error: the game hears of it a little later,
// without ever waiting for it; one that opens the page says nothing.
TEST_F(DesktopOpenerTest, AnOpenerThatFindsNoBrowserIsToldToTheListener) {
    // Each turn of the loop rewrites the script made in SetUp. Truncating an existing file keeps
    // its permissions, so it stays executable.
    const fs::path script = directory_.path() / "xdg-open";
    std::vector<std::string> failed;
    engine::setUrlFailureListener([&](const std::string& url) { failed.push_back(url); });
    ScopedEnvironment environment(
        Variables{{"PATH", directory_.path().string() + ":/usr/bin:/bin"}});
    // The order matters: status 0 must leave the list empty, which the checks for status 3 rely
    // on. The sleep of 0.2 s keeps the script running during the first poll. The loop then polls
    // for about 0.6 s when silence is expected and up to about 3 s when a failure is.
    for (const int exitStatus : {0, 3}) {
        std::ofstream(script) << "#!/bin/sh\nsleep 0.2\nexit " << exitStatus << "\n";
        const std::string url = "https://example.com/" + std::to_string(exitStatus);
        ASSERT_TRUE(System::openUrl(url));
        engine::pollUrlOpeners();
        EXPECT_TRUE(failed.empty()) << "xdg-open is still running";
        // Long enough for the stand-in to end; a failure comes as soon as it does.
        for (int i = 0; i < (exitStatus == 0 ? 60 : 300) && failed.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine::pollUrlOpeners();
        }
        if (exitStatus == 0) {
            EXPECT_TRUE(failed.empty());
        } else {
            EXPECT_EQ(failed, std::vector<std::string>{url});
            EXPECT_TRUE(Log::contains("no browser could be started for " + url));
        }
    }
    // The listener refers to the local list and does not belong to the fixture, so it is removed
    // before the list goes away.
    engine::setUrlFailureListener({});
}

// With a store of its own (--store FILE) a run writes its screenshots and analytics beside it,
// not among the player's files.
TEST_F(SystemTest, ARunWithItsOwnStoreKeepsItsFilesBesideIt) {
    // Declared outside the blocks so that the folder outlives the driver whose store lies in it.
    TemporaryDirectory folder;
    {
        engine::HeadlessOptions options;
        options.storePath = folder.path() / "mine.sqlite";
        engine::HeadlessDriver driver(options);
        EXPECT_EQ(engine::playerFilesDirectory(), fs::absolute(folder.path()));
    }
    {
        engine::HeadlessDriver driver;  // a store in its scratch folder, named all the same
        EXPECT_NE(engine::playerFilesDirectory(), fs::absolute(folder.path()));
    }
}

// --- Sharing ------------------------------------------------------------------------------------

TEST_F(SystemTest, ShareGoesToTheHandlerOrToTheLog) {
    std::vector<std::string> shared;
    System::setShareHandler([&](const std::string& text) { shared.push_back(text); });
    System::share("https://example.com/store");
    EXPECT_EQ(shared, std::vector<std::string>{"https://example.com/store"});
    EXPECT_FALSE(Log::contains("share:"));

    // An empty function takes the handler away, so the same call now ends in the log.
    System::setShareHandler({});
    System::share("https://example.com/store");  // SDL video is not running in tests
    EXPECT_TRUE(Log::contains("share: https://example.com/store"));
}

// --- Random numbers
// -------------------------------------------------------------------------------

TEST_F(SystemTest, RandomRangeIsPortableGivenTheSeed) {
    // std::mt19937's 10000th output from the default seed 5489 is fixed by the C++ standard at
    // 4123659995; over the full range a draw is that output offset by INT32_MIN.
    System::seedRandom(5489);
    // Throws away 9999 draws so that the next is the 10000th. This holds only if each draw takes
    // exactly one output of the generator; one extra would shift the sequence. The expected value
    // is 4123659995 - 2147483648 = 1976176347.
    for (int i = 1; i < 10000; ++i) System::randomRange(INT32_MIN, INT32_MAX);
    EXPECT_EQ(System::randomRange(INT32_MIN, INT32_MAX), int32_t(4123659995 - 2147483648));

    System::seedRandom(12345);
    std::vector<int32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(System::randomRange(0, 5));
    System::seedRandom(12345);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(System::randomRange(0, 5), first[i]);
}

TEST_F(SystemTest, RandomRangeExcludesTheMaximumAndReachesEveryValue) {
    System::seedRandom(7);
    std::set<int32_t> seen;
    // With six possible values, 1000 draws are far more than enough to meet each one, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 1000; ++i) {
        int32_t n = System::randomRange(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(System::randomRange(5, 6), 5);
    EXPECT_EQ(System::randomRange(7, 7), 7);  // empty ranges give the minimum
    EXPECT_EQ(System::randomRange(9, 2), 9);
}

TEST_F(SystemTest, RandomRangeHasNoModuloBiasOnLargeRanges) {
    // With a range of 3 * 2^30, reducing a 32-bit output modulo the range alone would put half of
    // all draws into the lowest third.
    const int32_t low = INT32_MIN;
    // The sums are done in 64 bits because 3 * 2^30 does not fit in an int32_t. The range runs
    // from -2147483648 to 1073741824, and its first third ends at -1073741824.
    const int32_t high = int32_t(int64_t(INT32_MIN) + 3 * (int64_t(1) << 30));
    const int32_t firstThirdEnd = int32_t(int64_t(INT32_MIN) + (int64_t(1) << 30));
    System::seedRandom(99);
    int inFirstThird = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i)
        if (System::randomRange(low, high) < firstThirdEnd) ++inFirstThird;
    // The biased method would give about 0.5, far outside the tolerance. For 3000 fair draws the
    // standard deviation is about 0.009, so 0.04 leaves ample room.
    EXPECT_NEAR(double(inFirstThird) / draws, 1.0 / 3, 0.04);
}

// --- User data directory
// --------------------------------------------------------------------------

TEST(UserDataDirectoryTest, FollowsXdgDataHomeElseHomeAndIsCreated) {
    TemporaryDirectory directory;
    const fs::path xdg = directory.path() / "xdg";
    const fs::path home = directory.path() / "home";
    // The last three rows expect the same folder under HOME. The first of them creates it, and the
    // other two also show that a folder already there is accepted.
    const std::pair<std::optional<std::string>, fs::path> cases[] = {
        {xdg.string(), xdg / "lovedrops"},
        {std::nullopt, home / ".local" / "share" / "lovedrops"},
        {"", home / ".local" / "share" / "lovedrops"},
        {"relative/data", home / ".local" / "share" / "lovedrops"},  // ignored by the XDG rules
    };
    for (const auto& [xdgDataHome, expected] : cases) {
        // HOME points into the temporary folder in every row, so the fallback does not create
        // anything in the real home directory.
        ScopedEnvironment environment(
            Variables{{"XDG_DATA_HOME", xdgDataHome}, {"HOME", home.string()}});
        EXPECT_EQ(engine::userDataDirectory(), expected);
        EXPECT_TRUE(fs::is_directory(expected)) << expected;
    }
}

}  // namespace
