using System;
using System.IO;
using System.Linq;
using System.Reflection;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries that hand out the objects a presentation or the factory would: presentation
    /// information and a protection manager, which scripts cannot make themselves; and what a
    /// protection manager keeps in its fields; and the work factor of new encryptions.
    /// </summary>
    public static unsafe class DocumentInfoProbe
    {
        /// <summary>
        /// Fills the out record with: 0 a PresentationInfo, 1 another IPresentationInfo whose write
        /// protection is not defined, 2 a ProtectionManager, 3 null. Returns 0, or -1 with a Python
        /// error pending.
        /// </summary>
        public static int New(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                object target = which switch
                {
                    0 => new PresentationInfo(),
                    1 => new ForeignInfo(),
                    2 => new ProtectionManager(),
                    _ => null,
                };
                return target;
            }, outArg);
        }

        /// <summary>
        /// The instance fields of the protection manager of the presentation in an argument record
        /// (of the IPresentation converter), one "name type value" per line, byte arrays in hex, as
        /// a Python str; 0 with a Python error pending.
        /// </summary>
        public static IntPtr ProtectionFields(VariantArg* arg)
        {
            try
            {
                object manager = ((IPresentation)Handles.Target(arg)).ProtectionManager;
                var fields = manager.GetType().GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
                return Callbacks.NewStr(string.Join("\n", fields.Select(f =>
                    $"{f.Name} {f.FieldType.Name} {Shown(f.GetValue(manager))}")));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>Lowers the work factor of the encryptions that follow, which the tests that seal
        /// decks need not pay in full: what they check does not depend on it. The reset between
        /// tests gives back the full one.</summary>
        public static void WorkFactor(int iterations) => DeckFile.NewIterations = iterations;

        private static string Shown(object value) =>
            value is byte[] bytes ? Convert.ToHexString(bytes) : value?.ToString() ?? "null";

        /// <summary>An IPresentationInfo of its own, not a PresentationInfo.</summary>
        private sealed class ForeignInfo : IPresentationInfo
        {
            public void WriteBindedPresentation(Stream stream) { }
            public void WriteBindedPresentation(string file) { }
            public bool CheckPassword(string password) => password == null;
            public bool CheckWriteProtection(string password) => password == "secret";
            public IDocumentProperties ReadDocumentProperties() => new DocumentProperties();
            public void UpdateDocumentProperties(IDocumentProperties documentProperties) { }
            public bool IsEncrypted => true;
            public bool IsPasswordProtected => true;
            public NullableBool IsWriteProtected => NullableBool.NOT_DEFINED;
            public LoadFormat LoadFormat => LoadFormat.UNKNOWN;
        }
    }
}
