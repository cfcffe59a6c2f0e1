#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/host/EmbeddedFiles.h"
#include "platform/host/Host.h"
#include "support/HeadlessHost.h"
#include "support/TempFolder.h"

namespace support {

// A running application on a headless host, its saves in a folder of its own, past its loading
// frames (the start callback has run). App is a BrenApp made as App(host, savesFile, args...) that
// tells, through started(), that its start callback has run. An App with a static hostOptions()
// gets a host made with them.
//
//   struct MyTest : ::testing::Test {
//       support::AppHarness<game::App> harness;
//   };
template <class App>
class AppHarness {
public:
    template <class... Args>
    explicit AppHarness(Args&&... args) {
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        if constexpr (requires { App::hostOptions(); })
            host = headlessHost(App::hostOptions());
        else
            host = headlessHost();
        app = std::make_unique<App>(*host, (folder / "saves.db").string(), std::forward<Args>(args)...);
        for (int i = 0; i < 1000 && !app->started(); ++i) host->runFrames(1);
        EXPECT_TRUE(app->started()) << "the application never finished loading";
    }
    // The application goes before the host it listens to.
    ~AppHarness() {
        app.reset();
        host.reset();
    }
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    void frames(int n = 1) { host->runFrames(n); }

    TempFolder folder{"brenvale-app"};
    std::unique_ptr<platform::host::Host> host;
    std::unique_ptr<App> app;
};

}  // namespace support
