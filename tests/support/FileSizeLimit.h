#pragma once

#include "platform/System.h"

#include <algorithm>
#include <sys/resource.h>

// While it lives, no file of this process may grow beyond `bytes`: the kernel refuses the write
// past the limit with EFBIG as a full disk does, root or not. The program's own process set-up
// keeps the signal of such a write from ending the test. Only the soft limit is lowered, so the old
// one can be put back at the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        platform::prepareProcess();
        m_set = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        const rlimit limited{std::min(bytes, m_old.rlim_max), m_old.rlim_max};
        m_set = m_set && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};
