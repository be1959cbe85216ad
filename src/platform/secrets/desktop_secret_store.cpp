#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "platform/secrets/secret_store.h"
#include "platform/text/cp932.h"

namespace vorn::platform::secrets {

namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "org.vorn.Secret", SECRET_SCHEMA_NONE,
      {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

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

// GIO's session-bus connection, shared by the whole process, is the one
// libsecret talks through. By default it ends the process (SIGTERM) when the
// bus goes away; the program decides its own end and asks before unsaved
// work is lost, so that is turned off here. A closed connection (its bus
// went away) is given up with libsecret's service on it, and the bus is
// reached afresh once; where GIO still holds the closed one, the Secret
// Service stays unavailable.
bool SessionBusOpen() {
  if (!HasSessionBus()) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
      Drop(error);
      return false;
    }
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    const bool open = g_dbus_connection_is_closed(bus) == FALSE;
    g_object_unref(bus);
    if (open) return true;
    secret_service_disconnect();
  }
  return false;
}

// True when the Secret Service answers on the session bus.
bool ServiceRunning() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  if (service == nullptr) {
    Drop(error);
    return false;
  }
  gchar* owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service));
  const bool running = owner != nullptr;
  g_free(owner);
  g_object_unref(service);
  return running;
}

// Runs a libsecret call, and once more when it failed (finding nothing is no
// failure): libsecret keeps its service bound to the keyring process it first
// reached, so after the desktop's keyring restarted every call fails until
// the service is made afresh.
template <typename Call>
auto WithFreshServiceOnFailure(Call call) {
  GError* error = nullptr;
  auto result = call(&error);
  if (error == nullptr) return result;
  Drop(error);
  secret_service_disconnect();
  error = nullptr;
  result = call(&error);
  Drop(error);
  return result;
}

}  // namespace

bool DesktopSecretStore::Available() {
  if (!SessionBusOpen()) return false;
  if (ServiceRunning()) return true;
  // libsecret keeps its first service; after the service went away, connect
  // afresh once.
  secret_service_disconnect();
  return ServiceRunning();
}

bool DesktopSecretStore::Write(std::string_view name, std::string_view secret) {
  if (!Available()) return false;
  const std::string key = text::ToUtf8(name);
  const std::string value = text::ToUtf8(secret);
  const std::string label = "Vorn: " + key;
  // The default collection is the login keyring, kept on disk across
  // sessions (the session collection would forget it with the daemon).
  const gboolean stored = WithFreshServiceOnFailure([&](GError** error) {
    return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                      nullptr, error, "name", key.c_str(), nullptr);
  });
  return stored != FALSE;
}

std::optional<std::string> DesktopSecretStore::Read(std::string_view name) {
  if (!Available()) return std::nullopt;
  const std::string key = text::ToUtf8(name);
  gchar* value = WithFreshServiceOnFailure([&](GError** error) {
    return secret_password_lookup_sync(Schema(), nullptr, error, "name", key.c_str(), nullptr);
  });
  if (value == nullptr) return std::nullopt;
  std::string secret = text::FromUtf8(value);
  secret_password_free(value);
  return secret;
}

bool DesktopSecretStore::Delete(std::string_view name) {
  if (!Available()) return false;
  const std::string key = text::ToUtf8(name);
  const gboolean removed = WithFreshServiceOnFailure([&](GError** error) {
    return secret_password_clear_sync(Schema(), nullptr, error, "name", key.c_str(), nullptr);
  });
  return removed != FALSE;
}

}  // namespace vorn::platform::secrets
