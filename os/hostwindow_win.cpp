#include "errors.h"
#include "hostwindow.h"

#include <QCoreApplication>
#include <QSocketNotifier>

namespace lumora {

// Windows' screen-saver control panel hands a preview window to "/P", which is declined; no
// other program gives us a window to draw in.
struct HostWindowWatch::Connection
{
};

std::unique_ptr<HostWindowWatch> HostWindowWatch::open(quint32 id)
{
    throw Error(ErrorNumber::InvalidCall,
        QCoreApplication::translate(
            "System", "Window 0x%1 cannot be used: a host's window is an X window")
            .arg(id, 0, 16));
}

HostWindowWatch::HostWindowWatch(std::unique_ptr<Connection> connection, quint32 id, QSize size)
    : m_connection(std::move(connection)), m_id(id), m_size(size)
{ }

HostWindowWatch::~HostWindowWatch() = default;

void HostWindowWatch::readEvents() { }

} // namespace lumora
