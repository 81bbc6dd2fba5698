#pragma once

#include <QString>

namespace platform {

// settings.ini in the program folder. [server] base is the address of the maker's server, for
// example "http://127.0.0.1:8080"; empty or missing means no request is ever made.
class Settings {
public:
    static QString serverBase();
    // Base address joined with an absolute path ("/up/..."); empty when there is no base address.
    static QString serverUrl(const QString& path);
};

} // namespace platform
