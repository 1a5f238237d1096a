#include "platform/graph/DeviceList.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>

#include "platform/graph/FireWireProvider.h"
#include "platform/graph/NetworkCamera.h"
#include "platform/graph/V4l2Controls.h"
#include "platform/host/Post.h"
#include "support/TestHost.h"
#include "support/TestVideos.h"

namespace kinalyx::test {
namespace {

using namespace std::chrono_literals;

/// The event loop, turned by hand.
class HandPost final : public IPost {
 public:
  void Post(std::function<void()> action) override {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    came_.notify_all();
  }
  /// Turns the loop until something is so, as long as a slow machine may need.
  template <typename What>
  bool Until(What what) {
    for (int i = 0; i < 2000 && !what(); ++i) {
      std::unique_lock lock(mutex_);
      came_.wait_for(lock, 5ms, [this] { return !actions_.empty(); });
      for (auto actions = std::exchange(actions_, {}); !actions.empty(); actions.pop_front()) {
        lock.unlock();
        actions.front()();
        lock.lock();
      }
    }
    return what();
  }

 private:
  std::mutex mutex_;
  std::condition_variable came_;
  std::deque<std::function<void()>> actions_;
};

/// What is plugged in, as the test says.
struct Plugs {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<FoundDevice> devices;
  int told = -1;
  int version = 0;
  bool hangs = false;
  bool woken = false;

  void Set(std::vector<FoundDevice> now) {
    const std::lock_guard lock(mutex);
    devices = std::move(now);
    ++version;
    changed.notify_all();
  }
};

class PlayedProvider final : public IDeviceProvider {
 public:
  explicit PlayedProvider(std::shared_ptr<Plugs> plugs) : plugs_(std::move(plugs)) {}
  std::optional<std::vector<FoundDevice>> Next() override {
    std::unique_lock lock(plugs_->mutex);
    plugs_->changed.wait(lock, [this] { return !plugs_->hangs && (plugs_->told != plugs_->version || plugs_->woken); });
    if (std::exchange(plugs_->told, plugs_->version) == plugs_->version) return std::nullopt;
    return plugs_->devices;
  }
  void Wake() override {
    const std::lock_guard lock(plugs_->mutex);
    plugs_->woken = true;
    plugs_->changed.notify_all();
  }

 private:
  std::shared_ptr<Plugs> plugs_;
};

FoundDevice Plug(const std::string& name, const std::string& key, const std::string& path = "",
                 Device::Kind kind = Device::Kind::Camera) {
  FoundDevice found;
  found.device.name = name;
  found.device.kind = kind;
  found.key = key;
  found.path = found.twin = path;
  return found;
}

/// A camera with a knob for brightness, a menu whose first entry is missing, and an automatic exposure.
class PlayedCamera final : public IControlDevice {
 public:
  struct State {
    std::mutex mutex;
    int brightness = 100;
    int frequency = 1;
    bool refuses = false;
  };
  explicit PlayedCamera(std::shared_ptr<State> state) : state_(std::move(state)) {}

  int Ask(unsigned long request, void* argument) override {
    const std::lock_guard lock(state_->mutex);
    switch (request) {
      case VIDIOC_QUERYCTRL: return Query(*static_cast<v4l2_queryctrl*>(argument));
      case VIDIOC_QUERYMENU: {
        auto& item = *static_cast<v4l2_querymenu*>(argument);
        std::strcpy(reinterpret_cast<char*>(item.name), item.index == 1 ? "50 Hz" : "60 Hz");
        return item.index == 0 ? EINVAL : 0;
      }
      case VIDIOC_G_CTRL: {
        auto& control = *static_cast<v4l2_control*>(argument);
        control.value = control.id == V4L2_CID_BRIGHTNESS ? state_->brightness : state_->frequency;
        return 0;
      }
      case VIDIOC_S_CTRL: {
        const auto& control = *static_cast<const v4l2_control*>(argument);
        if (state_->refuses) return EBUSY;
        (control.id == V4L2_CID_BRIGHTNESS ? state_->brightness : state_->frequency) = control.value;
        return 0;
      }
      default: return ENOTTY;
    }
  }

 private:
  static int Query(v4l2_queryctrl& query) {
    static const v4l2_queryctrl kControls[] = {
        {V4L2_CID_BRIGHTNESS, V4L2_CTRL_TYPE_INTEGER, "Brightness", 0, 255, 5, 128, 0, {}},
        {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CTRL_TYPE_MENU, "Power Line Frequency", 0, 2, 1, 2, 0, {}},
        {V4L2_CID_CAMERA_CLASS, V4L2_CTRL_TYPE_CTRL_CLASS, "Camera Controls", 0, 0, 0, 0, V4L2_CTRL_FLAG_READ_ONLY, {}},
        {V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Exposure", 1, 500, 1, 150, V4L2_CTRL_FLAG_INACTIVE, {}}};
    const std::uint32_t after = query.id & ~V4L2_CTRL_FLAG_NEXT_CTRL;
    for (const v4l2_queryctrl& control : kControls) {
      if (control.id > after) {
        query = control;
        return 0;
      }
    }
    return EINVAL;
  }

  std::shared_ptr<State> state_;
};

class DeviceListTest : public testing::Test, public IDevicesEvents {
 protected:
  void DevicesChanged() override { ++news_; }

  std::unique_ptr<DeviceList> Make() {
    std::vector<std::unique_ptr<IDeviceProvider>> providers;
    for (const auto& plugs : {system_, server_}) providers.push_back(std::make_unique<PlayedProvider>(plugs));
    auto list = std::make_unique<DeviceList>(
        host_, post_, std::move(providers),
        [state = camera_](const std::string&) { return std::make_unique<PlayedCamera>(state); },
        [this](const std::string& microphone, const std::string& line) {
          std::unique_lock lock(server_->mutex);
          server_->changed.wait(lock, [this] { return !server_->hangs; });
          return microphone == "card" && line != "Broken" ? Outcome() : Outcome::Failed("no");
        });
    list->SetEvents(this);
    return list;
  }
  static std::vector<std::string> Names(const std::vector<Device>& devices) {
    std::vector<std::string> names;
    for (const Device& device : devices) names.push_back(device.name);
    return names;
  }
  bool Shows(const std::vector<Device>& devices, const std::vector<std::string>& names) {
    return post_->Until([&] { return Names(devices) == names; });
  }

  TestHost host_;
  std::shared_ptr<HandPost> post_ = std::make_shared<HandPost>();
  std::shared_ptr<Plugs> system_ = std::make_shared<Plugs>();
  std::shared_ptr<Plugs> server_ = std::make_shared<Plugs>();
  std::shared_ptr<PlayedCamera::State> camera_ = std::make_shared<PlayedCamera::State>();
  int news_ = 0;
};

TEST_F(DeviceListTest, CamerasKeepTheirNamesWhileOthersComeAndGo) {
  const auto list = Make();
  EXPECT_FALSE(list->Known());
  ASSERT_TRUE(Shows(list->Cameras(), {"Test Camera"})) << "where there is no other";
  EXPECT_TRUE(list->Known());
  const FoundDevice left = Plug("カメラ: カメ", "usb-1", "/dev/video0");
  const FoundDevice right = Plug("カメラ: カメ", "usb-2", "/dev/video2");
  system_->Set({right, left});
  server_->Set({Plug("カメラ (V4L2)", "node", "/dev/video0")});
  ASSERT_TRUE(Shows(list->Cameras(), {"カメラ", "カメラ 2"})) << "each once, whoever tells of it";
  system_->Set({right});
  server_->Set({});
  ASSERT_TRUE(Shows(list->Cameras(), {"カメラ 2"}));
  list->SetNetworkCameras(
      {"Phone http://phone:8080/video", "rtsp://me:secret@10.0.0.7:554/live", "gopher://x", "Phone rtsp://other/"});
  EXPECT_EQ(Names(list->Cameras()), (std::vector<std::string>{"カメラ 2", "Phone", "10.0.0.7", "Phone 2"}));
  system_->Set({left, right});
  ASSERT_TRUE(Shows(list->Cameras(), {"カメラ", "カメラ 2", "Phone", "10.0.0.7", "Phone 2"}));
  EXPECT_GT(news_, 2);
}

TEST_F(DeviceListTest, WhatTheMachinePlaysIsAMicrophoneOnlyForWantOfAnother) {
  FoundDevice monitor = Plug("Monitor of Speakers", "a", "", Device::Kind::Microphone);
  monitor.echo = true;
  const auto list = Make();
  server_->Set({monitor});
  ASSERT_TRUE(Shows(list->Microphones(), {"Monitor of Speakers"}));
  server_->Set({monitor, Plug("Headset", "b", "", Device::Kind::Microphone)});
  ASSERT_TRUE(Shows(list->Microphones(), {"Headset"}));
}

TEST_F(DeviceListTest, AMicrophoneHearsTheLineThatIsChosen) {
  const auto list = Make();
  FoundDevice card = Plug("Card", "card", "", Device::Kind::Microphone);
  card.device.inputs = {"Front Microphone", "Line In", "Broken"};
  card.device.line = "Front Microphone";
  server_->Set({card});
  ASSERT_TRUE(Shows(list->Microphones(), {"Card"}));
  const auto hears = [&](const char* line) {
    return post_->Until([&] { return list->Microphones().at(0).line == line; });
  };
  EXPECT_FALSE(list->ChooseLine("Card", "Rear"));
  EXPECT_FALSE(list->ChooseLine("Nobody", "Line In"));
  {
    const std::lock_guard lock(server_->mutex);
    server_->hangs = true;
  }
  EXPECT_TRUE(list->ChooseLine("Card", "Line In")) << "and nobody waits";
  EXPECT_TRUE(hears("Front Microphone"));
  {
    const std::lock_guard lock(server_->mutex);
    server_->hangs = false;
    server_->changed.notify_all();
  }
  EXPECT_TRUE(hears("Line In"));
  EXPECT_TRUE(list->ChooseLine("Card", "Broken"));
  EXPECT_TRUE(list->ChooseLine("Card", "Front Microphone"));
  EXPECT_TRUE(hears("Front Microphone"));
}

TEST_F(DeviceListTest, AWayThatHangsHoldsUpNobody) {
  server_->hangs = true;
  auto list = Make();
  system_->Set({Plug("Webcam", "usb")});
  ASSERT_TRUE(Shows(list->Cameras(), {"Webcam"}));
  EXPECT_FALSE(list->Known()) << "the other may still tell of one";
  host_.Advance(3000);
  EXPECT_TRUE(list->Known());
  const auto begun = std::chrono::steady_clock::now();
  list.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - begun, 5s);
  const std::lock_guard lock(server_->mutex);
  server_->hangs = false;
  server_->changed.notify_all();
}

TEST_F(DeviceListTest, AKnobIsTurnedAndJumpsBackWhereTheCameraRefuses) {
  const auto list = Make();
  system_->Set({Plug("Webcam", "usb", "/dev/video0")});
  ASSERT_TRUE(Shows(list->Cameras(), {"Webcam"}));
  const auto knob = [&](std::size_t index) { return list->Controls("Webcam").at(index); };
  ASSERT_TRUE(post_->Until([&] { return list->Controls("Webcam").size() == 3; }));
  EXPECT_EQ(knob(0).name, "Brightness");
  EXPECT_EQ(knob(0).step, 5);
  EXPECT_EQ(knob(1).choices, (std::vector<std::string>{"", "50 Hz", "60 Hz"}));
  EXPECT_FALSE(knob(2).active);
  EXPECT_FALSE(list->SetControl("Webcam", knob(0).id, 256));
  EXPECT_FALSE(list->SetControl("Webcam", knob(1).id, 0));
  EXPECT_FALSE(list->SetControl("Webcam", knob(2).id, 20));
  EXPECT_FALSE(list->SetControl("Nobody", knob(0).id, 20));

  for (int value = 50; value <= 90; ++value) EXPECT_TRUE(list->SetControl("Webcam", knob(0).id, value));
  EXPECT_EQ(knob(0).value, 90) << "at once";
  ASSERT_TRUE(post_->Until([&] {
    const std::lock_guard lock(camera_->mutex);
    return camera_->brightness == 90;
  }));
  {
    const std::lock_guard lock(camera_->mutex);
    camera_->refuses = true;
  }
  EXPECT_TRUE(list->SetControl("Webcam", knob(0).id, 10));
  EXPECT_TRUE(post_->Until([&] { return knob(0).value == 90; }));
}

TEST(FireWireProvider, CamcordersAreFoundOnTheBusAndNothingElse) {
  const std::string bus = TestPath("bus");
  const auto write = [&](const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(bus + file).parent_path());
    std::ofstream(bus + file) << text << "\n";
  };
  for (const char* unit : {"/fw0.0", "/fw1.0"}) write(std::string(unit) + "/version", "0x010001");
  write("/fw0.0/specifier_id", "0x000005");
  write("/fw0/guid", "0x0000000000000001");
  write("/fw1.0/specifier_id", "0x00a02d");
  write("/fw1/guid", "0x08004601024a9f3c");
  write("/fw1/model_name", "DCR-TRV900");
  FireWireProvider provider(bus);
  const auto found = provider.Next();
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().device.name, "DCR-TRV900");
  EXPECT_EQ(found->front().guid, 0x08004601024a9f3cu);
}

}  // namespace
}  // namespace kinalyx::test
