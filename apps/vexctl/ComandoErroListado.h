#pragma once
// The common road of confirm and justify: read "[--dir PASTA] RAIZ_CNPJ
// CODIGO [--ul UL]" and the command's own options, open the questionnaire,
// run the check, find the named error among those listed and make sure it
// is of the command's kind; then the command stores its answer and the
// questionnaire is closed as the desktop program closes it.
#include "Comando.h"
#include "QuestionarioAberto.h"

#include "core/common/critica/ModeloListaErros.h"
#include "core/common/critica/RErro.h"

namespace vexctl
{

class ComandoErroListado : public Comando
{
public:
    // Exit codes: 0 stored, 1 refused, 2 usage, 3 questionnaire not opened.
    int executa(const QStringList& args, Contexto& ctx) override;

protected:
    // The kind of error the command answers (ekConfirme, ekJustifique).
    virtual vex::TipoErro tipo() const = 0;
    // "confirmado" / "justificado", for "o erro NNN não pode ser ...".
    virtual QString participio() const = 0;
    // Options with a value besides --dir and --ul, and whether the command
    // line has what the command needs.
    virtual QStringList opcoesProprias() const { return {}; }
    virtual bool argumentosCompletos(const Argumentos&) const { return true; }
    // Stores the answer for the listed error e of code codigo; returns the exit code.
    virtual int responde(
        QuestionarioAberto& q, const vex::EntradaErro& e, int codigo, const Argumentos& a, Contexto& ctx)
        = 0;
};

} // namespace vexctl
