#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/secrets/secret_store.h"
#include "platform/text/cp932.h"

namespace vorn::platform::secrets {

namespace {

// The Secret Service's names and the attributes that mark a secret of the
// program (the schema attribute as libsecret writes it, so that secrets kept
// by earlier versions are found).
constexpr const char* kService = "org.freedesktop.secrets";
constexpr const char* kServicePath = "/org/freedesktop/secrets";
constexpr const char* kServiceInterface = "org.freedesktop.Secret.Service";
constexpr const char* kDefaultCollection = "/org/freedesktop/secrets/aliases/default";
constexpr const char* kSchemaName = "org.vorn.Secret";
constexpr int kCallTimeoutMs = 10000;

// A failure is only counted, never logged: its text may name the secret.
void Drop(GError* error) {
  if (error != nullptr) g_error_free(error);
}

// A bus address of the form "unix:path=<socket>[,...]" names a socket that
// must exist; other forms are left to D-Bus to try.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  std::error_code ec;
  if (address != nullptr && *address != '\0') {
    const std::string_view text(address);
    constexpr std::string_view kUnixPath = "unix:path=";
    if (text.substr(0, kUnixPath.size()) != kUnixPath) return true;
    const std::string_view path = text.substr(kUnixPath.size(), text.find(',') - kUnixPath.size());
    return std::filesystem::exists(std::filesystem::path(std::string(path)), ec);
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && *runtime != '\0' &&
         std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// A reply of a D-Bus call, released with its scope.
class Reply {
 public:
  explicit Reply(GVariant* value = nullptr) : value_(value) {}
  ~Reply() {
    if (value_ != nullptr) g_variant_unref(value_);
  }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  Reply(Reply&& other) noexcept : value_(other.value_) { other.value_ = nullptr; }
  GVariant* get() const { return value_; }
  explicit operator bool() const { return value_ != nullptr; }

 private:
  GVariant* value_;
};

// A connection of the store's own to the session bus, with a plain session
// of the Secret Service, for one call. Not GIO's shared session connection:
// that one ends the whole program (SIGTERM) when the bus goes away, and once
// closed it stays closed for the rest of the process, so a restarted bus
// could never be reached again. The session keeps the secret unencrypted
// only on the local bus, as libsecret's plain sessions do.
class ServiceConnection {
 public:
  ServiceConnection() {
    if (!HasSessionBus()) return;
    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    Drop(error);
    if (address == nullptr) return;
    error = nullptr;
    bus_ = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_free(address);
    Drop(error);
    if (bus_ == nullptr) return;
    g_dbus_connection_set_exit_on_close(bus_, FALSE);
    Reply opened = Call(kServicePath, kServiceInterface, "OpenSession",
                        g_variant_new("(sv)", "plain", g_variant_new_string("")), "(vo)");
    if (!opened) return;
    const gchar* path = nullptr;
    GVariant* output = nullptr;
    g_variant_get(opened.get(), "(v&o)", &output, &path);
    g_variant_unref(output);
    session_ = path;
  }
  ~ServiceConnection() {
    if (bus_ == nullptr) return;
    if (!session_.empty()) Call(session_, "org.freedesktop.Secret.Session", "Close", nullptr, nullptr);
    g_dbus_connection_close_sync(bus_, nullptr, nullptr);
    g_object_unref(bus_);
  }
  ServiceConnection(const ServiceConnection&) = delete;
  ServiceConnection& operator=(const ServiceConnection&) = delete;

  // True when a Secret Service answered with a session.
  bool Open() const { return !session_.empty(); }
  const std::string& Session() const { return session_; }

  // Calls a method; `parameters` (floating) is consumed. Empty on failure.
  Reply Call(const std::string& path, const char* interface, const char* method, GVariant* parameters,
             const char* replyType) const {
    GError* error = nullptr;
    GVariant* value = g_dbus_connection_call_sync(
        bus_, kService, path.c_str(), interface, method, parameters,
        replyType != nullptr ? G_VARIANT_TYPE(replyType) : nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
        kCallTimeoutMs, nullptr, &error);
    Drop(error);
    return Reply(value);
  }

  // The unlocked items of the program's secret `key` (locked ones are
  // unlocked when that needs no prompt).
  std::vector<std::string> Items(const std::string& key) const {
    std::vector<std::string> items;
    Reply found = Call(kServicePath, kServiceInterface, "SearchItems", g_variant_new("(@a{ss})", Attributes(key)),
                       "(aoao)");
    if (!found) return items;
    GVariantIter* unlocked = nullptr;
    GVariantIter* locked = nullptr;
    g_variant_get(found.get(), "(aoao)", &unlocked, &locked);
    const gchar* path = nullptr;
    while (g_variant_iter_next(unlocked, "&o", &path)) items.emplace_back(path);
    GVariantBuilder toUnlock;
    g_variant_builder_init(&toUnlock, G_VARIANT_TYPE("ao"));
    bool anyLocked = false;
    while (g_variant_iter_next(locked, "&o", &path)) {
      g_variant_builder_add(&toUnlock, "o", path);
      anyLocked = true;
    }
    g_variant_iter_free(unlocked);
    g_variant_iter_free(locked);
    if (!anyLocked) {
      g_variant_builder_clear(&toUnlock);
      return items;
    }
    Reply opened = Call(kServicePath, kServiceInterface, "Unlock", g_variant_new("(ao)", &toUnlock), "(aoo)");
    if (!opened) return items;
    GVariantIter* done = nullptr;
    const gchar* prompt = nullptr;
    g_variant_get(opened.get(), "(ao&o)", &done, &prompt);
    while (g_variant_iter_next(done, "&o", &path)) items.emplace_back(path);
    g_variant_iter_free(done);
    return items;
  }

  // The attributes that name the program's secret `key` (floating).
  static GVariant* Attributes(const std::string& key) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&builder, "{ss}", "name", key.c_str());
    g_variant_builder_add(&builder, "{ss}", "xdg:schema", kSchemaName);
    return g_variant_builder_end(&builder);
  }

 private:
  GDBusConnection* bus_ = nullptr;
  std::string session_;
};

// Bytes as a D-Bus byte array (floating).
GVariant* ByteArray(const std::string& bytes) {
  return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1);
}

}  // namespace

bool DesktopSecretStore::Available() { return ServiceConnection().Open(); }

bool DesktopSecretStore::Write(std::string_view name, std::string_view secret) {
  const ServiceConnection connection;
  if (!connection.Open()) return false;
  const std::string key = text::ToUtf8(name);
  const std::string value = text::ToUtf8(secret);
  const std::string label = "Vorn: " + key;
  GVariantBuilder properties;
  g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Item.Label",
                        g_variant_new_string(label.c_str()));
  g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Item.Attributes",
                        ServiceConnection::Attributes(key));
  GVariant* stored = g_variant_new("(o@ay@ays)", connection.Session().c_str(), ByteArray(std::string()),
                                   ByteArray(value), "text/plain");
  // The default collection is the login keyring, kept across sessions; an
  // item of the same attributes is replaced.
  Reply created = connection.Call(kDefaultCollection, "org.freedesktop.Secret.Collection", "CreateItem",
                                  g_variant_new("(a{sv}@(oayays)b)", &properties, stored, TRUE), "(oo)");
  if (!created) return false;
  const gchar* item = nullptr;
  const gchar* prompt = nullptr;
  g_variant_get(created.get(), "(&o&o)", &item, &prompt);
  // A locked keyring would ask its user first: the program does not wait for that.
  return std::string(item) != "/";
}

std::optional<std::string> DesktopSecretStore::Read(std::string_view name) {
  const ServiceConnection connection;
  if (!connection.Open()) return std::nullopt;
  const std::vector<std::string> items = connection.Items(text::ToUtf8(name));
  if (items.empty()) return std::nullopt;
  GVariantBuilder asked;
  g_variant_builder_init(&asked, G_VARIANT_TYPE("ao"));
  g_variant_builder_add(&asked, "o", items.front().c_str());
  Reply secrets = connection.Call(kServicePath, kServiceInterface, "GetSecrets",
                                  g_variant_new("(aoo)", &asked, connection.Session().c_str()),
                                  "(a{o(oayays)})");
  if (!secrets) return std::nullopt;
  GVariant* map = g_variant_get_child_value(secrets.get(), 0);
  std::optional<std::string> secret;
  if (g_variant_n_children(map) > 0) {
    GVariant* entry = g_variant_get_child_value(map, 0);           // {o(oayays)}
    GVariant* value = g_variant_get_child_value(entry, 1);         // (oayays)
    GVariant* bytes = g_variant_get_child_value(value, 2);         // ay
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_variant_get_fixed_array(bytes, &size, 1));
    secret = text::FromUtf8(std::string(data != nullptr ? data : "", size));
    g_variant_unref(bytes);
    g_variant_unref(value);
    g_variant_unref(entry);
  }
  g_variant_unref(map);
  return secret;
}

bool DesktopSecretStore::Delete(std::string_view name) {
  const ServiceConnection connection;
  if (!connection.Open()) return false;
  bool removed = false;
  for (const std::string& item : connection.Items(text::ToUtf8(name))) {
    Reply deleted = connection.Call(item, "org.freedesktop.Secret.Item", "Delete", nullptr, "(o)");
    if (!deleted) continue;
    const gchar* prompt = nullptr;
    g_variant_get(deleted.get(), "(&o)", &prompt);
    if (std::string(prompt) == "/") removed = true;
  }
  return removed;
}

}  // namespace vorn::platform::secrets
