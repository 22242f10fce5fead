#pragma once
// Base classes of the program's windows. Windows are created through Cria,
// which shows the hourglass while the window is being built and takes it
// away again, also when the construction throws.
#include "gui/common/TCursorStack.h"

#include <QWidget>
#include <utility>

namespace vex
{

// Builds a T with the hourglass shown during its construction.
template <class T, class... Args> T* CriaForm(Args&&... args)
{
    CursorEspera espera;
    return new T(std::forward<Args>(args)...);
}

class TFormBase : public QWidget
{
    Q_OBJECT
public:
    explicit TFormBase(QWidget* pai = nullptr, Qt::WindowFlags f = {})
        : QWidget(pai, f)
    {
    }

    // Creates a window of type T (a TFormBase) under the hourglass.
    template <class T, class... Args> static T* Cria(Args&&... args)
    {
        return CriaForm<T>(std::forward<Args>(args)...);
    }
};

class TFormFrm : public TFormBase
{
    Q_OBJECT
public:
    using TFormBase::TFormBase;
};

} // namespace vex
