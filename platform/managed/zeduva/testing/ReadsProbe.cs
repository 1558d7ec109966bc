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
        public static IntPtr Changed() => Lines(MadeOnRead.Audit.Changed);

        /// <summary>One line per fault the audit met since it was turned on or last asked, as
        /// <see cref="Changed"/> gives them, without looking at the parts taken: what the last
        /// setter did, where a test asks after each (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr Faults() => Lines(MadeOnRead.Audit.Faulted);

        private static IntPtr Lines(Func<System.Collections.Generic.List<string>> found)
        {
            try
            {
                return Callbacks.NewStr(string.Join("\n", found()));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }
    }
}
