#pragma once

#include <filesystem>
#include <map>

#include "engine/core/Console.h"
#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

/// An engine with an empty package of its own, which the test fills, and a host that has every method,
/// writes down its calls and answers with what `m_Answers` holds for the method's name.
class PackageTest : public EngineTest {
public:
    struct Call {
        std::string method;  ///< "class.name(signature)", without the class's package.
        std::vector<vorla::HostValue> arguments;
        bool operator==(const Call&) const = default;
    };

protected:
    void SetUp() override {
        EngineTest::SetUp();
        vorla::FileUtils::getInstance()->setPackageRoot(m_Folder + "package");
        vorla::Host::install(std::make_unique<ListingHost>(m_Calls, m_Answers));
    }

    void TearDown() override {
        EngineTest::TearDown();
        vorla::Host::install(nullptr);
    }

    /// Writes a file of the writable directory, or of the package.
    void write(const std::string& name, const std::string& content) {
        vorla::FileUtils::createDirectory(std::filesystem::path(m_Folder + name).parent_path());
        ASSERT_TRUE(vorla::FileUtils::writeFile(m_Folder + name, content));
    }
    void pack(const std::string& name, const std::string& content) { write("package/" + name, content); }

    std::vector<Call> m_Calls;
    std::map<std::string, vorla::HostValue> m_Answers;

private:
    struct ListingHost : vorla::Host {
        ListingHost(std::vector<Call>& calls, const std::map<std::string, vorla::HostValue>& answers)
            : calls(calls), answers(answers) {}
        vorla::HostMethod findStatic(const std::string& className, const std::string& method,
                                     const std::string& signature) override {
            const std::string name = className.substr(className.rfind('/') + 1) + "." + method + signature;
            return [this, name, method](const std::vector<vorla::HostValue>& arguments) {
                calls.push_back({name, arguments});
                const auto answer = answers.find(method);
                return answer == answers.end() ? vorla::HostValue{} : answer->second;
            };
        }
        std::vector<Call>& calls;
        const std::map<std::string, vorla::HostValue>& answers;
    };
};
