#pragma once

#include <webp/encode.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/EventDispatcher.h"
#include "support/PackageTest.h"

/// A package that the test fills with pictures, and touches that can be held.
class KitTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        std::filesystem::create_directories(m_Folder + "package");
        std::filesystem::copy_file(KIT_FONT, m_Folder + "package/font.ttf");
    }

    /// An atlas without a texture: its frames have sizes but show nothing.
    static void addFrames(const std::string& atlas,
                          std::initializer_list<std::pair<std::string, vorla::Size>> frames) {
        const auto reals = [](std::initializer_list<float> values) {
            std::string text = "<array>";
            for (const float value : values) text += "<real>" + std::to_string(value) + "</real>";
            return text + "</array>";
        };
        std::string text = "<plist><dict><key>frames</key><dict>";
        for (const auto& [name, size] : frames) {
            text += "<key>" + name + "</key><dict><key>rect</key>" + reals({0, 0, size.width, size.height}) +
                    "<key>trim</key>" + reals({0, 0}) + "<key>size</key>" + reals({size.width, size.height}) +
                    "</dict>";
        }
        ASSERT_TRUE(vorla::SpriteFrameCache::getInstance()->addSpriteFrames(
            atlas, text + "</dict></dict></plist>", nullptr));
    }

    /// A grey picture file of the package, of a point to a pixel. All must come before the first is used.
    void packPicture(const std::string& name, int width, int height) {
        m_Densities += "1 " + name + "\n";
        pack("densities.txt", m_Densities);
        const std::vector<std::uint8_t> pixels(4 * width * height, 128);
        std::uint8_t* encoded = nullptr;
        const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, 4 * width, &encoded);
        pack(name, std::string(reinterpret_cast<const char*>(encoded), size));
        WebPFree(encoded);
    }

    static void press(vorla::Vec2 point) { input()->dispatchTouch(vorla::TouchPhase::Began, point); }
    static void moveTo(vorla::Vec2 point) { input()->dispatchTouch(vorla::TouchPhase::Moved, point); }
    static void lift(vorla::Vec2 point) { input()->dispatchTouch(vorla::TouchPhase::Ended, point); }
    static void type(const std::string& text) { input()->dispatchText(text); }

    /// The first node of that name under `from`, depth first.
    static vorla::Node* findNamed(const std::string& name, vorla::Node* from) {
        for (vorla::Node* child : from->getChildren()) {
            if (child->getName() == name) return child;
            if (vorla::Node* found = findNamed(name, child)) return found;
        }
        return nullptr;
    }

    /// The middle of a node, in the design space.
    static vorla::Vec2 middleOf(const vorla::Node* node) {
        return node->convertToWorldSpace(node->getContentSize().center());
    }

private:
    std::string m_Densities;

    static vorla::EventDispatcher* input() { return vorla::EventDispatcher::getInstance(); }
};
