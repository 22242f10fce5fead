#pragma once
// The log of a questionnaire import printed line by line as the log window
// shows it: a CR inside a log text starts a new line.
#include "core/common/base/InteracaoTerminal.h"
#include "core/common/base/SaidaImportacao.h"

#include <QTextStream>

namespace vexctl
{

class SaidaImportacaoTerminal : public vex::ISaidaImportacao
{
public:
    explicit SaidaImportacaoTerminal(QTextStream& out)
        : m_out(out)
    {
    }
    void registra(const QString& texto) override
    {
        m_out << vex::TextoTerminal(texto) << '\n';
        // Flushed per line: the log is the import's progress.
        m_out.flush();
    }

private:
    QTextStream& m_out;
};

} // namespace vexctl
