using System;
using System.Reflection;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entry: every slot the managed side took from the callback tables, by its field name.</summary>
    public static unsafe class TableProbe
    {
        /// <summary>"Name=address" lines of every function pointer field of PyTables, as a Python str.</summary>
        public static IntPtr Slots()
        {
            try
            {
                var text = new StringBuilder();
                foreach (FieldInfo field in typeof(PyTables).GetFields(BindingFlags.Static | BindingFlags.NonPublic))
                {
                    if (!field.FieldType.IsFunctionPointer) continue;
                    object value = field.GetValue(null);
                    long address = value is IntPtr pointer ? pointer.ToInt64() : (long)(nint)Pointer.Unbox(value);
                    text.Append(field.Name).Append('=').Append(address).Append('\n');
                }
                return Callbacks.NewStr(text.ToString());
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }
    }
}
