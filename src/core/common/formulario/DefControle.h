#pragma once
// One line of a chapter screen's control table: which field a control edits,
// how it is named, captioned and typed, and the entry rules of its keys.
// Screens keep a const array of these and hand it to FormularioDados, and
// the printed forms take their captions from the same rows (so the table
// holds no widget type: it lives in the core); rows
// are written with designated initialisers, so each reads by name:
//   { .campo = "V0013", .tipo = TipoControle::Radio, .item = "013", .opcoes = "01 - Sim=T|02 - Não=F" }
#include <QString>
#include <QStringList>

namespace vex
{

// What editor the factory makes for a definition.
enum class TipoControle {
    Texto, // single-line edit (QLineEdit), text as typed
    Numero, // single-line edit, right-aligned, field formats applied
    Calculado, // Numero that is only shown: read-only, greyed, skipped by Tab (focusable by code)
    Memo, // multi-line text (QPlainTextEdit)
    Caixa, // check box; opcoes "marcado|desmarcado" (default "T|F")
    Radio, // group of radio buttons; opcoes "Legenda=valor|..."
    Lista, // fixed drop-down; opcoes "Legenda=valor|..." or "valor|..."
    ListaDados, // drop-down whose items come from a look-up dataset (FormularioDados::DefineFonte)
};

// Entry rules, or-ed together.
namespace regra
{
enum : unsigned {
    Nenhuma = 0,
    Digitos = 1u << 0, // only 0-9: "Digite somente números."
    Letras = 1u << 1, // no digits: "Digite somente letras."
    Maiusculas = 1u << 2, // typed letters upper-cased
    Minusculas = 1u << 3, // typed letters lower-cased
    Avanca = 1u << 4, // full-field advance at `largura` characters
    NumeroRua = 1u << 5, // street number: digits, or any other key makes it "S/N"
    SomenteLeitura = 1u << 6, // shown greyed, not editable, skipped by Tab (focusable by code)
    Desabilitado = 1u << 7, // disabled (and so skipped by Tab)
    Oculto = 1u << 8, // built and bound but never shown
};
}

struct DefControle {
    const char* campo; // column of the bound dataset ("V0014")
    const char* rotulo = ""; // caption; for Caixa the box's own text; Radio: the group's title
    TipoControle tipo = TipoControle::Numero;
    int largura = 0; // characters accepted (0: the field's width); also sizes the editor
    unsigned regras = regra::Nenhuma;
    const char* item = ""; // item number shown before the caption ("014"); "" for none
    const char* nome = nullptr; // control-name suffix when it differs from campo (dbc0C1V0033 edits V0012)
    const char* opcoes = ""; // Caixa/Radio/Lista values, see TipoControle
    int linha = -1; // grid position for FormularioDados::MontaGrade
    int coluna = -1;
    const char* sufixo = ""; // text after the editor ("%")
    int colunas = 0; // single-line edits: width in letters M when narrower than largura (0: fits largura)
    bool mesmaLinha = false; // ListaItens: the editor follows the previous row's editor, with no caption
};

// The name suffix of a definition: nome when given, else campo.
inline QString NomeDe(const DefControle& d)
{
    return QString::fromUtf8(d.nome ? d.nome : d.campo);
}

// Splits opcoes "Legenda=valor|..." into (caption, value) pairs; an entry
// without "=" is its own caption and value.
QList<QPair<QString, QString>> OpcoesDe(const DefControle& d);

} // namespace vex
