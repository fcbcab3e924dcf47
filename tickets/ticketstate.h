#pragma once
// Which top-bar commands of the ticket window are open in each of its states. "Cancelar" backs out of an
// edit, so it is open while editing.
enum class TicketState { Empty, Editing, Browsing, AfterClosing };

struct TicketButtons {
    bool novo;
    bool editar;
    bool salvar;
    bool cancelar;
    bool excluir;
    bool sair;
};

constexpr TicketButtons buttonsFor(TicketState state)
{
    switch (state) {
        case TicketState::Empty: return {true, false, false, false, false, true};
        case TicketState::Editing: return {false, false, true, true, true, false};
        case TicketState::Browsing: return {true, true, false, false, false, true};
        case TicketState::AfterClosing: return {true, false, false, false, false, true};
    }
    return {};
}
