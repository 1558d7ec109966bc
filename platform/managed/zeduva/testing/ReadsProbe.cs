using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that check that reads change nothing a save writes (see
    /// <see cref="MadeOnRead.Audit"/>).</summary>
    public static class ReadsProbe
    {
        /// <summary>Turns the audit of the parts made on read on (1) or off (0).</summary>
        public static void Audit(int on) => MadeOnRead.Audit.On = on != 0;

        /// <summary>One line per part made on read, since the audit was turned on or last asked,
        /// that changed since it was made (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr Changed()
        {
            try
            {
                return Callbacks.NewStr(string.Join("\n", MadeOnRead.Audit.Changed()));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }
    }
}
