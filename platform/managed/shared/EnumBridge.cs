using System;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// The entries of an enum's bridge class, written once for every int-based enum. The bridge
    /// classes themselves are non-generic (the runtime binds no generic method or type) and forward here.
    /// </summary>
    internal static unsafe class EnumBridge<TEnum> where TEnum : struct, Enum
    {
        internal static int TypeOf(IntPtr* outType)
        {
            try
            {
                Handles.Clear(outType, nameof(outType));
                *outType = Handles.OfType(typeof(TEnum));
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>1 with the value for a TEnum or a boxed integer; 0 for null or anything else.</summary>
        internal static int CastTo(VariantArg* src, int* outValue)
        {
            try
            {
                Handles.Clear(outValue, nameof(outValue));
                object target = Handles.Target(src, nameof(src));
                if (!TryGetInteger(target, out long value)) return 0;
                *outValue = checked((int)value);
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int ReInterpretObj(IntPtr handle, int* outValue)
        {
            try
            {
                Handles.Clear(outValue, nameof(outValue));
                *outValue = Convert.ToInt32(Handles.Target(handle));
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int AsUniEnum(int value, IntPtr* outEnum)
        {
            try
            {
                Handles.Clear(outEnum, nameof(outEnum));
                *outEnum = Handles.New(Enum.ToObject(typeof(TEnum), value));
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int CastAs(IntPtr handle, int* outValue)
        {
            try
            {
                Handles.Clear(outValue, nameof(outValue));
                object target = Handles.Target(handle);
                if (target is not TEnum) return 0;
                *outValue = Convert.ToInt32(target);
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int IsAssignable(IntPtr handle)
        {
            try
            {
                return Handles.Target(handle) is TEnum ? 1 : 0;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        internal static int TypeOfValue(int value, IntPtr* outType)
        {
            try
            {
                Handles.Clear(outType, nameof(outType));
                *outType = Handles.OfType(Enum.ToObject(typeof(TEnum), value).GetType());
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        private static bool TryGetInteger(object target, out long value)
        {
            switch (target)
            {
                case TEnum: value = Convert.ToInt64(target); return true;
                case int v: value = v; return true;
                case long v: value = v; return true;
                case short v: value = v; return true;
                case sbyte v: value = v; return true;
                case byte v: value = v; return true;
                case ushort v: value = v; return true;
                case uint v: value = v; return true;
                case ulong v: value = checked((long)v); return true;
                case nint v: value = v; return true;
                case nuint v: value = checked((long)v); return true;
                default: value = 0; return false;
            }
        }
    }
}
