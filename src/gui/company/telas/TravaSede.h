#pragma once
// The main window's lock while the head office's order number is invalid:
// tool bar, error list and the "&Arquivo" and "&Ferramentas" menus off.
// The head-office screen reaches it through the run-wide values it is built
// with (ContextoTela::principal): the program's main window, or any
// IPrincipal that also implements ITravaSede.
#include <functional>

namespace vex
{

class IPrincipal;

class ITravaSede
{
public:
    virtual ~ITravaSede() = default;
    virtual void Bloqueia(bool capituloSede) = 0;
    virtual void Desbloqueia() = 0;
};

// The lock (true) or unlock (false) of principal's window; a function that
// does nothing when principal offers no lock.
std::function<void(bool bloqueia)> TravaSedeDe(IPrincipal& principal);

} // namespace vex
