using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries: numbers read through the read callbacks and written back.</summary>
    public static unsafe class NumberProbe
    {
        /// <summary>A Python (range, value) pair: the range the read callback chose and the value written back.</summary>
        public static IntPtr RoundTripLong(IntPtr obj)
        {
            try
            {
                long value = 0;
                int range = PyTables.ReadVersLong(obj, &value);
                if (range == 0) return IntPtr.Zero;
                IntPtr number = range == 3 ? PyTables.WriteULongLong(unchecked((ulong)value)) : PyTables.WriteLongLong(value);
                if (number == IntPtr.Zero) return IntPtr.Zero;
                IntPtr kind = PyTables.WriteLong(range);
                return Pair(kind, number);
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        public static IntPtr RoundTripDouble(IntPtr obj)
        {
            try
            {
                double value = 0;
                if (PyTables.ReadDouble(obj, &value) == 0) return IntPtr.Zero;
                return PyTables.WriteDouble(value);
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        // A 2-tuple made by formatting, to stay within the callbacks: "(kind, value)" as a str.
        private static IntPtr Pair(IntPtr kind, IntPtr number)
        {
            string text = "(" + ReadLong(kind) + ", " + ReadText(number) + ")";
            Callbacks.Release(kind);
            Callbacks.Release(number);
            return Callbacks.NewStr(text);
        }

        private static string ReadLong(IntPtr obj)
        {
            long value = 0;
            PyTables.ReadVersLong(obj, &value);
            return value.ToString();
        }

        private static string ReadText(IntPtr obj)
        {
            long value = 0;
            int range = PyTables.ReadVersLong(obj, &value);
            return range == 3 ? unchecked((ulong)value).ToString() : value.ToString();
        }
    }
}
