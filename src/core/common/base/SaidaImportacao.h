#pragma once
// Where a questionnaire import writes its log, line by line, as it goes: the
// log window shows each line at once, vexctl prints it, tests collect it.
#include <QString>

namespace vex
{

class ISaidaImportacao
{
public:
    virtual ~ISaidaImportacao() = default;
    // One log text; a CR inside it is a line break.
    virtual void registra(const QString& texto) = 0;
    // A line of the file was handled (the window enables "Fechar").
    virtual void linhaTratada() { }
};

} // namespace vex
