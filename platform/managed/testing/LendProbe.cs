using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Entries that look at a lent Python value in place, the way a managed entry does: the bytes
    /// of a buffer and the characters of a str are read where Python keeps them.
    /// </summary>
    public static unsafe class LendProbe
    {
        /// <summary>The buffer's length plus its last byte; -1 with a Python error.</summary>
        public static long TouchBuffer(IntPtr obj)
        {
            byte* view = stackalloc byte[PyTables.BufferSize()];
            PyTables.BufferCreate(view);
            PyBytesArg arg;
            long result = -1;
            if (PyTables.BufferRead(obj, view, &arg) == 1)
                result = arg.Length + (arg.Length > 0 ? arg.Data[arg.Length - 1] : 0);
            if (arg.Acquired == 1) PyTables.BufferRelease(view);
            return result;
        }

        /// <summary>The str's length in code points and its character width; -1 with a Python error.</summary>
        public static long TouchString(IntPtr obj)
        {
            PyStringArg arg;
            if (PyTables.ReadString(obj, &arg) != 1) return -1;
            return arg.Length * 10L + arg.Width;
        }
    }
}
