using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that tells what object a handle the native side holds refers to.</summary>
    public static unsafe class HandleProbe
    {
        /// <summary>"Type.Name.value=number" for an enum, "Type.Name" otherwise, as a Python str; 0 with the error pending.</summary>
        public static IntPtr Text(IntPtr handle)
        {
            try
            {
                object target = Handles.Target(handle);
                string text = target is Enum member
                    ? member.GetType().Name + "." + member + "=" + Convert.ToInt64(member)
                    : target.GetType().Name;
                return Callbacks.NewStr(text);
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>The name of the type that a type handle (what `get_type()` gives) holds, as a
        /// Python str; 0 with the error pending.</summary>
        public static IntPtr TypeName(IntPtr typeHandle)
        {
            try { return Callbacks.NewStr(((Type)Handles.Target(typeHandle)).Name); }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }
    }
}
