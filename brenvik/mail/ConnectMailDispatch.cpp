/*
 * Creates the workbench's mail task and hands it a newly made desktop mail client.
 */
#include "brenvik/mail/ConnectMailDispatch.h"

#include "brenvik/mail/MailTask.h"
#include "platform/mail/DesktopMailClient.h"

namespace maildispatch {

void connectMailDispatch(BrenvikState& state, FormDozezazAZ& workbench)
{
    new MailTask(state, workbench, std::make_unique<mail::DesktopMailClient>());
}

}  // namespace maildispatch
