/*
 * Keeps one program identity in two function-local statics that RegisterSysId fills once and
 * IsSysId compares with; ZeraSysIdParaTestes resets both so a test can register again. Calls must
 * run in that order: IsSysId before RegisterSysId throws ErroInterno. It also turns the operating
 * system's document-open error numbers into Portuguese messages.
 */
#include "core/common/text/SysId.h"

#include "core/common/base/VexErro.h"

namespace vex
{

namespace
{

// Empty until registered; no identity is ever the empty text.
QString& identidade()
{
    // Function-local static: built on first call, so it exists even when registration runs during
    // other static initialization.
    static QString id;
    return id;
}

// A separate flag decides "registered", whatever text was stored.
bool& registrado()
{
    static bool sim = false;
    return sim;
}

} // namespace

void RegisterSysId(const QString& id)
{
    if (registrado())
        throw ErroInterno(
            QStringLiteral("[RegisterSysId] erro interno: Não é possivel registrar novamente o SysId"));
    identidade() = id;
    registrado() = true;
}

bool IsSysId(const QString& id)
{
    if (!registrado())
        throw ErroInterno(QStringLiteral("SysId não inicializado"));
    // Exact, case-sensitive comparison with the stored text.
    return identidade() == id;
}

void ZeraSysIdParaTestes()
{
    identidade().clear();
    registrado() = false;
}

QString MensagemErroAbrirDocumento(int codigo)
{
    switch (codigo) {
    case 0:
        return QStringLiteral("O sistema operacional esta sem resursos de memoria para esta operação");
    case 2:
        return QStringLiteral("O arquivo especificado não foi encontrado");
    case 3:
        return QStringLiteral("O caminho especificado não foi encontrado");
    case 5:
        return QStringLiteral("O sistema operacional negou acesso ao arquico especificado");
    case 8:
        return QStringLiteral("Não há memoria suficiente para competar a operação");
    case 11:
        return QStringLiteral("O arquivo .EXE é inválido (não Win32 or há erro na imagem do .EXE)");
    case 26:
        return QStringLiteral("Uma violação de acesso ocorreu");
    case 27:
        return QStringLiteral("A associação de arquivos é incompleta ou inválida");
    case 28:
        return QStringLiteral(
            "A Transação DDE não pode ser completada porque expirou-se o tempo de resposta");
    case 29:
        return QStringLiteral("A transação DDE falhou");
    case 30:
        return QStringLiteral(
            "A transação DDE não pode ser completada porque outras transações DDE estão sendo processadas");
    case 31:
        return QStringLiteral("Não há aplicações associadas com a extenção de arquivo informada");
    case 32:
        return QStringLiteral("A biblioteca de ligação dinâmica (DLL) não foi encontrada");
    default:
        // Any number not listed above lands here, with the number put in the message.
        return QStringLiteral("Erro desconhecido ao abrir o documento (código %1)").arg(codigo);
    }
}

} // namespace vex
