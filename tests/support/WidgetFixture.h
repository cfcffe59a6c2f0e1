#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/EngineRegistrations.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/views/valueEditors/Editor.h"
#include "platform/reflect/ClassInfo.h"
#include "support/TempFolder.h"

namespace widget_test {

using brenvale::BrenApp;
using brenvale::utils::DataOperations;
using brenvale::views::valueEditors::Editor;
using brenvale::views::valueEditors::NameValuePair;
using platform::reflect::Object;
using platform::reflect::Value;

// A configuration with the choice lists the widgets read and an asset manager with a few sound and
// font keys; both put back afterwards. Widgets are built 250 wide, as the inspector builds them.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        brenvale::registerEngineClasses();
        savedConfig_ = BrenApp::config;
        savedAssets_ = BrenApp::assetManager;
        BrenApp::config =
            std::make_shared<brenvale::utils::GameConfig>(800, 500, nullptr, (folder_ / "saves.db").string());
        auto& config = *BrenApp::config->gameConfig;
        config.set("collision_groups", Value::newList({"enemy", "default", "player"}));
        config.set("damage_types", Value::newList({"default", "finger", "contact"}));
        BrenApp::assetManager = std::make_shared<brenvale::utils::AssetManager>();
        BrenApp::assetManager->soundDataLDS = {{"boom", "boom"}, {"none", "none"}};
        BrenApp::assetManager->fontDataLDS = {{"Sans", "Sans"}};
    }
    void TearDown() override {
        BrenApp::config = savedConfig_;
        BrenApp::assetManager = savedAssets_;
    }

    // The widget of the component's field, as the inspector makes it (no template component).
    static std::shared_ptr<Editor> widgetFor(const std::shared_ptr<Object>& component,
                                             const std::string& field) {
        const auto* info = component->classInfo().field(field);
        EXPECT_NE(info, nullptr) << field;
        return DataOperations::getVariableEditor(
            NameValuePair(field, platform::reflect::getField(*component, field), component, info->typeKey),
            250);
    }

    // The widget's field as its attribute text.
    static std::string written(const std::shared_ptr<Object>& component, const std::string& field) {
        const auto* info = component->classInfo().field(field);
        return DataOperations::serializeType(field, info->typeKey,
                                             platform::reflect::getField(*component, field));
    }

    support::TempFolder folder_{"brenvale-widgets"};

private:
    std::shared_ptr<brenvale::utils::GameConfig> savedConfig_;
    std::shared_ptr<brenvale::utils::AssetManager> savedAssets_;
};

// The widget's n-th control of that kind, in the order built.
template <class T>
std::shared_ptr<T> control(const Editor& widget, std::size_t n = 0) {
    for (const auto& child : widget.children())
        if (auto found = std::dynamic_pointer_cast<T>(child); found && n-- == 0) return found;
    return nullptr;
}

template <class T>
std::size_t countOf(const Editor& widget) {
    std::size_t n = 0;
    for (const auto& child : widget.children()) n += std::dynamic_pointer_cast<T>(child) != nullptr;
    return n;
}

// The signals a widget sent.
struct Sent {
    int edited = 0;
    int resized = 0;
    explicit Sent(Editor& widget) {
        widget.edited.add(this, [this](Editor*) { ++edited; });
        widget.resizeSignal.add(this, [this] { ++resized; });
    }
};

}  // namespace widget_test
