/*
 * Runs the updater against a loopback server and checks the files it leaves, the events it sends
 * and the call it makes to the app. UpdateTest lays out the old data and the server's offer before
 * each test; update() then loads the local manifest, sets the address, loads the remote manifest
 * and begins the update, in that order, and steps frames until the state leaves Updating.
 * Listeners collect the event names in order of arrival. UpdateFailureTest takes the same course
 * with one thing broken at a time, and checks that the old manifest stays in force.
 */
#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <filesystem>
#include <thread>

#include "BuildSettings.h"
#include "NetworkTest.h"
#include "engine/net/HttpClient.h"
#include "platform/UpdateCtrl.h"

using namespace vorla;
using namespace Common;
using testing::Contains;
using testing::Not;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

/// Entries are names and contents; a name that ends in "/" is a folder.
std::string zipOf(const std::string& scratch, const Entries& entries) {
    zipFile zip = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // The central directory of a zip stands at its end and is written on closing, so the file must
    // be closed before it is read back.
    zipClose(zip, nullptr);
    std::string bytes = FileUtils::readFile(scratch).value_or("");
    std::filesystem::remove(scratch);
    return bytes;
}

}  // namespace

/// The writable data at version 100, and a server that offers version 101: one asset kept, one changed,
/// one deleted, one added in a new folder, and a zip that unpacks into a folder of its own.
class UpdateTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        const std::string local =
            R"({"url": ")" + m_Server.url("/old/") + R"(", "dataversion": 100, "assets": {
            "kept.txt": {"md5": "k"}, "changed.txt": {"md5": "c1"}, "gone.txt": {"md5": "g"}}})";
        write("manifest/manifest.json", local);
        // The package holds the same text as the writable folder, so loadLocal() sees equal
        // versions and upgrades nothing before the update begins.
        pack("manifest/manifest.json", local);
        write("kept.txt", "kept");
        write("changed.txt", "old");
        write("gone.txt", "gone");

        // The slash at the end of m_Folder is cut off first: "/tmp/x/" would give
        // "/tmp/x-outside.txt", a neighbour of the folder that "../x-outside.txt" reaches from
        // inside it.
        m_Outside = m_Folder.substr(0, m_Folder.size() - 1) + "-outside.txt";
        m_Server.serve("/pkg/changed.txt", std::string(4000, 'n'));
        m_Server.serve("/pkg/added/new.txt", "added");
        m_Server.serve("/pkg/bundle.zip",
                       zipOf(m_Folder + "scratch.zip", {{"unpacked/", ""}, {"unpacked/inner.txt", "inner"}}));
        // The digests are mere labels, not hashes of the contents: "k" on both sides means
        // unchanged, and "c1" against "c2" means changed. gone.txt is deleted because it is absent
        // here, and kept.txt is not served at all, since it needs no download.
        offer({{"kept.txt", "k"}, {"changed.txt", "c2"}, {"added/new.txt", "n"}});

        for (const char* event :
             {"ERROR_CONNECT", "ALREADY_UP_TO_DATE", "ERROR_UPDATING", "UPDATE_PROGRESSION", "UPDATE_FAILED",
              "ERROR_DECOMPRESS", "UPDATE_FINISHED"}) {
            // The callbacks use this fixture, so its members have to outlive them; the handles are
            // kept in m_Listeners. The event is captured by value, as a pointer to a string
            // literal, which stays valid after the loop.
            m_Listeners.push_back(
                EventDispatcher::getInstance()->addCustomListener(event, [this, event](const std::any&) {
                    // The updater's state belongs to the main thread, and so do its listeners.
                    EXPECT_EQ(std::this_thread::get_id(), m_MainThread) << event;
                    m_Events.emplace_back(event);
                }));
        }
    }

    /// The server's manifest: these assets by key and digest, and the zip.
    void offer(const Entries& assets) {
        // The zip opens the list, so each further asset can bring its own leading comma and an
        // empty list of assets still gives valid JSON.
        std::string members = R"("bundle.zip": {"md5": "z", "compressed": true})";
        for (const auto& [key, md5] : assets) members += R"(, ")" + key + R"(": {"md5": ")" + md5 + R"("})";
        // This url has no slash at its end, unlike the local one, while the files are served below
        // "/pkg/". The updater has to join both forms properly.
        m_Server.serve("/request", R"({"url": ")" + m_Server.url("/pkg") +
                                       R"(", "dataversion": 101, "assets": {)" + members + "}}");
    }

    /// What a launch and a request for an update do. False when the server's manifest was not had.
    bool update(const std::string& requestUrl) {
        UpdateCtrl* control = UpdateCtrl::getInstance();
        // The controller is shared by all tests in the process, so it must first read the files of
        // this test; otherwise it would compare the offer with an earlier test's manifest.
        control->loadLocal();
        control->getUpdater()->setRemoteURL(requestUrl);
        if (!control->getUpdater()->loadRemote()) return false;
        control->beginUpdate();
        // Both UpToDate and Failed end the wait, so a true result from update() says nothing about
        // success. The tests check the state themselves.
        EXPECT_TRUE(stepUntil([&] { return state() != AssetsUpdator::State::Updating; }));
        return true;
    }
    bool update() { return update(m_Server.url("/request?name=tavo2")); }

    static AssetsUpdator::State state() { return UpdateCtrl::getInstance()->getUpdater()->getState(); }
    std::string read(const std::string& name) const {
        return FileUtils::readFile(m_Folder + name).value_or("");
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(m_Folder + name); }

    std::string m_Outside;  ///< A file beside the writable directory.
    std::vector<std::string> m_Events;

private:
    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::vector<std::shared_ptr<EventDispatcher::CustomListener>> m_Listeners;
};

TEST_F(UpdateTest, AnUpdateBringsEveryChangeAndThenTheManifest) {
    ASSERT_TRUE(update());
    EXPECT_EQ(state(), AssetsUpdator::State::UpToDate);
    EXPECT_EQ(read("kept.txt"), "kept");
    EXPECT_EQ(read("changed.txt"), std::string(4000, 'n'));
    EXPECT_EQ(read("added/new.txt"), "added");
    EXPECT_FALSE(exists("gone.txt"));
    EXPECT_EQ(read("unpacked/inner.txt"), "inner");
    EXPECT_FALSE(exists("bundle.zip"));

    EXPECT_EQ(Manifest(read("manifest/manifest.json")).getVersion(), "101");
    EXPECT_EQ(UpdateCtrl::getInstance()->getVersionCode(), 101);
    // How many progress events arrive is left open; the test asks only that there is one and that
    // the finish comes last.
    EXPECT_THAT(m_Events, Contains("UPDATE_PROGRESSION"));
    EXPECT_EQ(m_Events.back(), "UPDATE_FINISHED");
    EXPECT_THAT(m_Calls, Contains(Call{"AppActivity.appUpdate(II)V", {1, 101}}));

    // The next request finds nothing to do.
    m_Events.clear();
    // loadLocal() is not called again here, so the offer is compared with the version 101 that the
    // updater took over during the update itself.
    EXPECT_TRUE(UpdateCtrl::getInstance()->getUpdater()->loadRemote());
    UpdateCtrl::getInstance()->beginUpdate();
    EXPECT_EQ(m_Events, std::vector<std::string>{"ALREADY_UP_TO_DATE"});
}

TEST_F(UpdateTest, AnUpdateThatOnlyDeletesStillEndsAndSavesTheManifest) {
    // This replaces the offer from SetUp. Both digests equal the local ones and there is no zip,
    // so nothing is downloaded, and the update has to end without any transfer to finish it.
    m_Server.serve("/request", R"({"url": ")" + m_Server.url("/pkg") + R"(", "dataversion": 101, "assets": {
        "kept.txt": {"md5": "k"}, "changed.txt": {"md5": "c1"}}})");
    ASSERT_TRUE(update());
    EXPECT_EQ(state(), AssetsUpdator::State::UpToDate);
    EXPECT_FALSE(exists("gone.txt"));
    EXPECT_EQ(read("changed.txt"), "old");
    EXPECT_EQ(Manifest(read("manifest/manifest.json")).getVersion(), "101");
    EXPECT_EQ(m_Events.back(), "UPDATE_FINISHED");
}

TEST_F(UpdateTest, TheGameNeverAsksForAnUpdate) {
    UpdateCtrl::getInstance()->loadLocal();
    // Ten frames give an update that starts by itself the chance to show.
    step(10);
    EXPECT_EQ(state(), AssetsUpdator::State::Unchecked);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_THAT(UpdateCtrl::getInstance()->getUpdater()->getRemoteURL(),
                testing::StartsWith(BuildSettings::kUpdateServer));
}

// Breakage names the fixture in its function type, and the fixture takes Breakage as its
// parameter, so one of the two has to be declared ahead.
class UpdateFailureTest;

struct Breakage {
    const char* story;
    std::function<std::string(UpdateFailureTest& test)>
        breakIt;             ///< Gives the address to ask for the manifest.
    const char* event;       ///< That tells of the failure.
    // Where this is false, other assets may already have been replaced or removed when the failure
    // came, so the test makes no general claim about them.
    bool untouched = false;  ///< Whether the update stopped before it wrote or removed any file.
};

// The breakages are lambdas outside the class, so the protected members that they use are made
// public here.
class UpdateFailureTest : public UpdateTest, public testing::WithParamInterface<Breakage> {
public:
    using UpdateTest::m_Folder;
    using UpdateTest::m_Server;
    using UpdateTest::offer;

    /// The server offers an asset of this key, which it holds.
    void offerAlso(const std::string& key) {
        // The file can be downloaded, so a failure must come from the key and not from a missing
        // file. The ordinary changes offered beside it show whether the update stopped before
        // touching anything.
        m_Server.serve("/pkg/" + key, "bad");
        offer({{"changed.txt", "c2"}, {"added/new.txt", "n"}, {key, "x"}});
    }
    std::string requestUrl() const { return m_Server.url("/request"); }
    std::string outsideName() const { return std::filesystem::path(m_Outside).filename(); }
};

INSTANTIATE_TEST_SUITE_P(
    , UpdateFailureTest,
    testing::Values(Breakage{"RefusedConnection", [](auto&) { return LoopbackServer::refusingUrl(); },
                             "ERROR_CONNECT", true},
                    Breakage{"ManifestNotFound", [](auto& test) { return test.requestUrl() + "/none"; },
                             "ERROR_CONNECT", true},
                    Breakage{"NoManifest",
                             [](auto& test) {
                                 test.m_Server.serve("/busy", "<html>Busy</html>");
                                 return test.m_Server.url("/busy");
                             },
                             "ERROR_CONNECT", true},
                    Breakage{"OversizedManifest",
                             [](auto& test) {
                                 // The text is well-formed JSON, and the filler alone is as long
                                 // as the limit, so the JSON around it takes the body past the
                                 // limit.
                                 test.m_Server.serve("/huge", R"({"dataversion": 101, "url": ")" +
                                                                  std::string(HttpRequest::kSizeLimit, 'x') +
                                                                  "\"}");
                                 return test.m_Server.url("/huge");
                             },
                             "ERROR_CONNECT", true},
                    Breakage{"RedirectOffTheWeb",
                             [](auto& test) {
                                 // The target is a real manifest on this disk, so following the
                                 // redirect would find something to load. ERROR_CONNECT shows that
                                 // it was not followed.
                                 test.m_Server.redirect(
                                     "/moved", "file://" + test.m_Folder + "package/manifest/manifest.json");
                                 return test.m_Server.url("/moved");
                             },
                             "ERROR_CONNECT", true},
                    Breakage{"AssetNotFound",
                             [](auto& test) {
                                 test.m_Server.serve("/pkg/added/new.txt", "");
                                 // added/missing.txt is offered but not served, so its download
                                 // fails while that of changed.txt can succeed.
                                 test.offer({{"changed.txt", "c2"}, {"added/missing.txt", "m"}});
                                 return test.requestUrl();
                             },
                             "ERROR_UPDATING"},
                    Breakage{"CutOffDownload",
                             [](auto& test) {
                                 test.m_Server.cutOff("/pkg/changed.txt");
                                 return test.requestUrl();
                             },
                             "ERROR_UPDATING"},
                    Breakage{"DamagedZip",
                             [](auto& test) {
                                 // The text starts with the signature of a zip entry but holds no
                                 // archive. The download itself succeeds, which is why the failure
                                 // is one of unpacking.
                                 test.m_Server.serve("/pkg/bundle.zip", "PK\3\4 not quite a zip");
                                 return test.requestUrl();
                             },
                             "ERROR_DECOMPRESS"},
                    Breakage{"EscapingKey",
                             [](auto& test) {
                                 test.offerAlso("../" + test.outsideName());
                                 return test.requestUrl();
                             },
                             "UPDATE_FAILED", true},
                    Breakage{"EscapingZipEntry",
                             [](auto& test) {
                                 // The harmless entry comes first, so a check of the first name
                                 // alone would not be enough to pass.
                                 test.m_Server.serve(
                                     "/pkg/bundle.zip",
                                     zipOf(test.m_Folder + "scratch.zip",
                                           {{"fine.txt", "fine"}, {"../" + test.outsideName(), "out"}}));
                                 return test.requestUrl();
                             },
                             "ERROR_DECOMPRESS"}),
    [](const auto& info) { return info.param.story; });

TEST_P(UpdateFailureTest, AFailedUpdateLeavesTheOldManifestInPlace) {
    const std::string before = read("manifest/manifest.json");
    const bool loaded = update(GetParam().breakIt(*this));

    EXPECT_THAT(m_Events, Contains(GetParam().event));
    EXPECT_THAT(m_Events, Not(Contains("UPDATE_FINISHED")));
    EXPECT_EQ(read("manifest/manifest.json"), before);
    EXPECT_EQ(UpdateCtrl::getInstance()->getVersionCode(), 100);
    EXPECT_FALSE(std::filesystem::exists(m_Outside));
    // Without a remote manifest no update began, so the failed state and the call to the app are
    // expected only after a successful load. The call carries zeros here, where a success sends 1
    // and the new version.
    if (loaded) {
        EXPECT_EQ(state(), AssetsUpdator::State::Failed);
        EXPECT_THAT(m_Calls, Contains(Call{"AppActivity.appUpdate(II)V", {0, 0}}));
    }
    EXPECT_FALSE(exists("changed.txt.temp"));
    if (GetParam().untouched) {
        EXPECT_TRUE(exists("gone.txt"));
        EXPECT_EQ(read("changed.txt"), "old");
    }
    // The story is a plain C string, so one side is made a std::string to compare the text and not
    // the pointers.
    if (GetParam().story == std::string("CutOffDownload")) {
        EXPECT_EQ(read("changed.txt"), "old") << "a file is replaced only when it is whole";
    }
}
