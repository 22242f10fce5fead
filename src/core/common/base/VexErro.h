#pragma once
// Exceptions of the core. A VexErro carries the system's Portuguese text;
// screens and commands catch it and show texto() through the interaction
// interface. ErroInterno marks a fault of the calling code ("[Rotina] erro
// interno ..."); ErroBanco wraps a database failure with the driver's text.
#include <QString>
#include <stdexcept>

namespace vex
{

class VexErro : public std::runtime_error
{
public:
    explicit VexErro(const QString& texto)
        : std::runtime_error(texto.toStdString())
        , m_texto(texto)
    {
    }
    const QString& texto() const noexcept { return m_texto; }

private:
    QString m_texto;
};

class ErroInterno : public VexErro
{
public:
    using VexErro::VexErro;
};

class ErroBanco : public VexErro
{
public:
    using VexErro::VexErro;
};

} // namespace vex
