#include "platform/graph/NetworkCamera.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/graph/GstHandles.h"

namespace kinalyx {
namespace {

constexpr guint kSilenceSeconds = 5;  // until a server counts as gone
constexpr guint kJitterMs = 100;      // pictures wait so long for those that were overtaken on the way

constexpr std::array<std::string_view, 4> kSchemes = {"rtsp://", "rtsps://", "http://", "https://"};

/// What makes pictures of the packets of a codec, by its name in RTP.
struct Unpacking {
  std::string_view codec;
  const char* chain;
};
constexpr std::array<Unpacking, 4> kUnpacking = {
    {{"H264", "rtph264depay ! h264parse ! avdec_h264 thread-type=slice"},
     {"H265", "rtph265depay ! h265parse ! avdec_h265 thread-type=slice"},
     {"MP4V-ES", "rtpmp4vdepay ! mpeg4videoparse ! avdec_mpeg4 thread-type=slice"},
     {"JPEG", "rtpjpegdepay ! jpegparse"}}};

/// The bin of a camera: what comes from the server is led to `end`, whose pad is there from the start.
GstElement* MakeBin(GstElement* source) {
  GstElement* end = gst_element_factory_make("identity", "end");
  if (!source || !end) return nullptr;
  GstElement* bin = gst_bin_new(nullptr);
  gst_bin_add_many(GST_BIN(bin), source, end, nullptr);
  const GstRef<GstPad> pad(gst_element_get_static_pad(end, "src"));
  gst_element_add_pad(bin, gst_ghost_pad_new("src", pad.get()));
  return bin;
}

/// Leads a pad through a chain to the end of its bin. The first stream only: the others are dropped.
void Lead(GstElement* from, GstPad* pad, const char* chain) {
  const GstRef<GstElement> bin(GST_ELEMENT(gst_element_get_parent(from)));
  if (!bin) return;
  const GstRef<GstElement> end(gst_bin_get_by_name(GST_BIN(bin.get()), "end"));
  const GstRef<GstPad> target(gst_element_get_static_pad(end.get(), "sink"));
  const bool taken = gst_pad_is_linked(target.get());
  GError* error = nullptr;
  GstElement* way = gst_parse_bin_from_description(taken ? "fakesink sync=false async=false" : chain, true, &error);
  if (!way) {
    GST_ELEMENT_ERROR(bin.get(), CORE, MISSING_PLUGIN, ("%s", error ? error->message : chain), (nullptr));
    g_clear_error(&error);
    return;
  }
  gst_bin_add(GST_BIN(bin.get()), way);
  if (!taken) gst_element_link(way, end.get());
  const GstRef<GstPad> entry(gst_element_get_static_pad(way, "sink"));
  gst_pad_link(pad, entry.get());
  gst_element_sync_state_with_parent(way);
}

void PartCame(GstElement* demuxer, GstPad* pad, gpointer) { Lead(demuxer, pad, "jpegparse"); }

void StreamCame(GstElement* source, GstPad* pad, gpointer) {
  const GstCapsRef caps(gst_pad_query_caps(pad, nullptr));
  const GstStructure* structure = gst_caps_get_size(caps.get()) > 0 ? gst_caps_get_structure(caps.get(), 0) : nullptr;
  const gchar* codec = structure ? gst_structure_get_string(structure, "encoding-name") : nullptr;
  const auto known = std::find_if(kUnpacking.begin(), kUnpacking.end(),
                                  [&](const Unpacking& unpacking) { return codec && unpacking.codec == codec; });
  if (known != kUnpacking.end()) Lead(source, pad, known->chain);
}

/// Only what is seen is asked for.
gboolean WantStream(GstElement*, guint, GstCaps* caps, gpointer) {
  const GstStructure* structure = gst_caps_get_structure(caps, 0);
  const gchar* media = gst_structure_get_string(structure, "media");
  return media && std::string_view(media) == "video";
}

GstElement* MakeRtsp(const std::string& address) {
  GstElement* source = gst_element_factory_make("rtspsrc", nullptr);
  if (!source) return nullptr;
  g_object_set(source, "location", address.c_str(), "latency", kJitterMs, "drop-on-latency", TRUE, "tcp-timeout",
               static_cast<guint64>(kSilenceSeconds) * 1'000'000, nullptr);
  gst_util_set_object_arg(G_OBJECT(source), "protocols", "tcp");
  g_signal_connect(source, "select-stream", G_CALLBACK(WantStream), nullptr);
  g_signal_connect(source, "pad-added", G_CALLBACK(StreamCame), nullptr);
  return MakeBin(source);
}

/// `http://user:password@host/`: the element wants them by themselves.
void SetPassword(GstElement* server, const std::string& address) {
  GstUri* uri = gst_uri_from_string(address.c_str());
  const gchar* text = uri ? gst_uri_get_userinfo(uri) : nullptr;
  const std::string user = text ? text : "";
  if (uri) gst_uri_unref(uri);
  if (user.empty()) return;
  const auto colon = std::min(user.find(':'), user.size());
  g_object_set(server, "user-id", user.substr(0, colon).c_str(), nullptr);
  if (colon < user.size()) g_object_set(server, "user-pw", user.substr(colon + 1).c_str(), nullptr);
}

GstElement* MakeHttp(const std::string& address) {
  GstElement* server = gst_element_factory_make("souphttpsrc", nullptr);
  GstElement* parts = gst_element_factory_make("multipartdemux", nullptr);
  if (!server || !parts) return nullptr;
  SetPassword(server, address);
  g_object_set(server, "location", address.c_str(), "is-live", TRUE, "do-timestamp", TRUE, "retries", 0, "timeout",
               kSilenceSeconds, nullptr);
  g_object_set(parts, "single-stream", TRUE, nullptr);
  g_signal_connect(parts, "pad-added", G_CALLBACK(PartCame), nullptr);
  GstElement* bin = MakeBin(server);
  if (!bin) return nullptr;
  gst_bin_add(GST_BIN(bin), parts);
  gst_element_link(server, parts);
  return bin;
}

std::string Host(std::string_view address) {
  address.remove_prefix(address.find("://") + 3);
  address = address.substr(0, address.find_first_of("/?#"));
  if (const auto user = address.rfind('@'); user != std::string_view::npos) address.remove_prefix(user + 1);
  return std::string(address.substr(0, address.rfind(':')));
}

}  // namespace

std::optional<NetworkAddress> ReadNetworkAddress(std::string_view text) {
  const auto begin = [&] {
    std::size_t first = std::string_view::npos;
    for (const std::string_view scheme : kSchemes) first = std::min(first, text.find(scheme));
    return first;
  }();
  if (begin == std::string_view::npos) return std::nullopt;
  const auto trimmed = [](std::string_view part) {
    const auto first = part.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::string();
    return std::string(part.substr(first, part.find_last_not_of(" \t\r\n") - first + 1));
  };
  NetworkAddress read{trimmed(text.substr(0, begin)), trimmed(text.substr(begin))};
  const std::string host = Host(read.address);
  if (host.empty()) return std::nullopt;
  if (read.name.empty()) read.name = host;
  return read;
}

GstElement* MakeNetworkSource(const std::string& address) {
  if (!GstBegun()) return nullptr;
  return address.starts_with("rtsp") ? MakeRtsp(address) : MakeHttp(address);
}

}  // namespace kinalyx
