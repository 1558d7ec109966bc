using System;
using System.Reflection;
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
        /// setters did, where a test asks after each object's (a new str, or 0 with a Python error
        /// pending).</summary>
        public static IntPtr Faults() => Lines(MadeOnRead.Audit.Faulted);

        /// <summary>Changes a part made on read as a fault would, by reflection, with no change
        /// begun and nothing marked: the first field of numbers that its print holds is moved by
        /// one (or to one, from NaN). The field's name (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr Meddle(IntPtr handle)
        {
            try
            {
                object part = Handles.Target(handle);
                var print = MadeOnRead.PrintOf(part) ?? throw new ArgumentException("The object is no part made on read.");
                const BindingFlags own = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;
                for (var type = part.GetType(); type != null; type = type.BaseType)
                    foreach (var field in type.GetFields(own))
                    {
                        object was = field.GetValue(part);
                        object moved = was switch { int i => i + 1, float f => float.IsNaN(f) ? 1f : f + 1, double d => double.IsNaN(d) ? 1d : d + 1, _ => null };
                        if (moved == null) continue;
                        field.SetValue(part, moved);
                        if (!Persistence.PrintIs(part, print)) return Callbacks.NewStr(field.Name);
                        field.SetValue(part, was);
                    }
                throw new ArgumentException("The part's print holds no field of numbers.");
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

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
