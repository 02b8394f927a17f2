// Plain GDI, no Qt: draws "０：※おまかせ" in one face at regular and at bold weight and prints how
// much ink each takes. A face without a bold style gets GDI's simulated bold, which thickens
// every stem; where the bold ink is barely more than the regular, the stems were not thickened.
//   gdi-bold.exe [face]          (IPAPGothic by default)
#include <windows.h>
#include <stdio.h>

enum { width = 200, height = 40 };

static long ink(const wchar_t* face, int pixels, int weight, wchar_t* used)
{
    HDC dc = CreateCompatibleDC(NULL);
    BITMAPINFO info = {0};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    // As Qt's GDI font engine asks for a face: negative height in pixels, antialiased.
    HFONT font = CreateFontW(-pixels, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face);
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const wchar_t text[] = L"\xFF10\xFF1A\x203B\x304A\x307E\x304B\x305B";
    TextOutW(dc, 2, 2, text, (int)(sizeof text / sizeof *text) - 1);
    GdiFlush();
    GetTextFaceW(dc, 64, used);
    long sum = 0;
    const unsigned char* pixel = bits;
    for (int i = 0; i < width * height; ++i) sum += 255 - pixel[4 * i + 1];
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return sum;
}

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* face = argc > 1 ? argv[1] : L"IPAPGothic";
    // 12 px: the forms' size at 96 dpi; 18 px: the same at 144 dpi.
    const int sizes[] = {12, 18};
    for (int i = 0; i < 2; ++i) {
        wchar_t used[64];
        const long regular = ink(face, sizes[i], FW_NORMAL, used);
        const long bold = ink(face, sizes[i], FW_BOLD, used);
        printf("%ls %d px: ink regular %ld, bold %ld, bold/regular %.2f\n", used, sizes[i], regular,
               bold, (double)bold / (double)regular);
    }
    return 0;
}
