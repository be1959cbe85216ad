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

}  // namespace

bool DesktopSecretStore::Available() {
  if (!HasSessionBus()) return false;
  if (ServiceRunning()) return true;
  // libsecret keeps its first connection; after the bus or the service went
  // away, connect afresh once.
  secret_service_disconnect();
  return ServiceRunning();
}

bool DesktopSecretStore::Write(std::string_view name, std::string_view secret) {
  if (!Available()) return false;
  const std::string key = text::ToUtf8(name);
  const std::string value = text::ToUtf8(secret);
  const std::string label = "Vorn: " + key;
  GError* error = nullptr;
  const gboolean stored =
      secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                 nullptr, &error, "name", key.c_str(), nullptr);
  Drop(error);
  return stored != FALSE;
}

std::optional<std::string> DesktopSecretStore::Read(std::string_view name) {
  if (!Available()) return std::nullopt;
  const std::string key = text::ToUtf8(name);
  GError* error = nullptr;
  gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
  Drop(error);
  if (value == nullptr) return std::nullopt;
  std::string secret = text::FromUtf8(value);
  secret_password_free(value);
  return secret;
}

bool DesktopSecretStore::Delete(std::string_view name) {
  if (!Available()) return false;
  const std::string key = text::ToUtf8(name);
  GError* error = nullptr;
  const gboolean removed =
      secret_password_clear_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
  Drop(error);
  return removed != FALSE;
}

}  // namespace vorn::platform::secrets
