using System;
using System.IO;
using Zelkor.WrpGen.Interop;

// The enum bridges of this module; each forwards to EnumBridge<TEnum>.
namespace WrpNs_Zelkor.WrpNs_BytePipe
{
    /// <summary>System.IO.FileAccess.</summary>
    public static unsafe class WrpCs_FileAcce_0457C63F
    {
        public static int btp_TypeOf(IntPtr* outType) => EnumBridge<FileAccess>.TypeOf(outType);
#if !ZK_OMIT_WrpCs_FileAcce_0457C63F_btp_CastTo
        public static int btp_CastTo(VariantArg* src, int* outValue) => EnumBridge<FileAccess>.CastTo(src, outValue);
#endif
        public static int btp_ReInterpretObj(IntPtr handle, int* outValue) => EnumBridge<FileAccess>.ReInterpretObj(handle, outValue);
        public static int btp_AsUniEnum(int value, IntPtr* outEnum) => EnumBridge<FileAccess>.AsUniEnum(value, outEnum);
        public static int btp_CastAs(IntPtr handle, int* outValue) => EnumBridge<FileAccess>.CastAs(handle, outValue);
        public static int btp_IsAssignable(IntPtr handle) => EnumBridge<FileAccess>.IsAssignable(handle);
        public static int btp_GetType(int value, IntPtr* outType) => EnumBridge<FileAccess>.TypeOfValue(value, outType);
    }

    /// <summary>System.IO.FileMode.</summary>
    public static unsafe class WrpCs_FileMode_BB20295C
    {
        public static int btp_TypeOf(IntPtr* outType) => EnumBridge<FileMode>.TypeOf(outType);
        public static int btp_CastTo(VariantArg* src, int* outValue) => EnumBridge<FileMode>.CastTo(src, outValue);
        public static int btp_ReInterpretObj(IntPtr handle, int* outValue) => EnumBridge<FileMode>.ReInterpretObj(handle, outValue);
        public static int btp_AsUniEnum(int value, IntPtr* outEnum) => EnumBridge<FileMode>.AsUniEnum(value, outEnum);
        public static int btp_CastAs(IntPtr handle, int* outValue) => EnumBridge<FileMode>.CastAs(handle, outValue);
        public static int btp_IsAssignable(IntPtr handle) => EnumBridge<FileMode>.IsAssignable(handle);
        public static int btp_GetType(int value, IntPtr* outType) => EnumBridge<FileMode>.TypeOfValue(value, outType);
    }

    /// <summary>System.IO.SeekOrigin.</summary>
    public static unsafe class WrpCs_SeekOrig_EA28BD48
    {
        public static int btp_TypeOf(IntPtr* outType) => EnumBridge<SeekOrigin>.TypeOf(outType);
        public static int btp_CastTo(VariantArg* src, int* outValue) => EnumBridge<SeekOrigin>.CastTo(src, outValue);
        public static int btp_ReInterpretObj(IntPtr handle, int* outValue) => EnumBridge<SeekOrigin>.ReInterpretObj(handle, outValue);
        public static int btp_AsUniEnum(int value, IntPtr* outEnum) => EnumBridge<SeekOrigin>.AsUniEnum(value, outEnum);
        public static int btp_CastAs(IntPtr handle, int* outValue) => EnumBridge<SeekOrigin>.CastAs(handle, outValue);
        public static int btp_IsAssignable(IntPtr handle) => EnumBridge<SeekOrigin>.IsAssignable(handle);
        public static int btp_GetType(int value, IntPtr* outType) => EnumBridge<SeekOrigin>.TypeOfValue(value, outType);
    }
}
