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
    // What tells one such command from the other.
    struct Perfil {
        const char* nome; // "confirm"
        const char* verbo; // "confirma", for the description
        vex::TipoErro tipo; // the kind of error it answers
        const char* participio; // "confirmado", for "o erro NNN não pode ser ..."
        const char* texto = nullptr; // the required option with the answer's text ("--text"), if any
    };
    explicit ComandoErroListado(const Perfil& perfil)
        : m_perfil(perfil)
    {
    }

    QString nome() const override { return QString::fromLatin1(m_perfil.nome); }
    QString descricao() const override;
    QString uso() const override;
    QStringList opcoesComValor() const override;
    // Exit codes: 0 stored, 1 refused (or the questionnaire's closing save
    // failed), 2 usage, 3 questionnaire not opened.
    int executa(const Argumentos& a, Contexto& ctx) override;

protected:
    // Stores the answer for the listed error e of code codigo (texto: the
    // value of the profile's text option); returns the exit code.
    virtual int responde(
        QuestionarioAberto& q, const vex::EntradaErro& e, int codigo, const QString& texto, Contexto& ctx)
        = 0;

private:
    Perfil m_perfil;
};

} // namespace vexctl
