#pragma once
// A full disk for one scope: the process may not grow any file beyond a
// number of bytes (RLIMIT_FSIZE), and the signal that limit raises (SIGXFSZ)
// is ignored, so a write past it fails with EFBIG as on a full disk instead
// of ending the test. Files already longer stay readable and writable below
// the limit. Not for tests that run threads writing files meanwhile.
#include <csignal>
#include <sys/resource.h>

namespace vextest
{

class DiscoCheio
{
public:
    explicit DiscoCheio(rlim_t bytes)
    {
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_antes);
        rlimit limite = m_antes;
        limite.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~DiscoCheio()
    {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

    // False when the limit could not be set (the test should then fail).
    bool ok() const { return m_ok; }

private:
    rlimit m_antes {};
    void (*m_sinal)(int) = nullptr;
    bool m_ok = false;
};

} // namespace vextest
